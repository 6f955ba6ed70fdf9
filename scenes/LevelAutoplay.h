#pragma once
// Plays a level as a player would, through the pointer: for each drop it waits for the waiting
// ball, presses on the play area, drags the ball to the drop's x and lifts. Used by the simulator,
// the level solver, the level replay tests and the level-select pictures.
//
//   AutoplayPlan plan{.level = 3, .drops = {{-1.2f}, {0.8f, 1.5f}}, .seed = 1};
//   AutoplayResult r = LevelAutoplay::play(plan);
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace glassfall {

// One release: the ball is dragged to world x `x` and let go `wait` seconds of game time after
// it became ready (ready: popped in and waiting for the finger).
struct AutoplayDrop {
  float x = 0;
  float wait = 0;
  // "x" or "x@t" (as level files and the command line write drops).
  std::string text() const;
  // Reads "x" or "x@t": false (with the reason in `why`) unless both are finite, |x| <= 100 and
  // 0 <= t <= 60.
  static bool parse(const std::string& text, AutoplayDrop& out, std::string& why);
};

struct AutoplayPlan {
  int level = 1;
  std::vector<AutoplayDrop> drops;
  long long seed = -1;       // >= 0: the random numbers restart from it as the level loads
  double limitSeconds = 12;  // game time after the last drop before the run is given up
  // With fewer drops than balls the game would wait for the next ball for ever: end the run
  // once every ball, glass and crate has rested for a second after the last drop.
  bool endWhenSettled = true;
  bool logTouches = false;  // fill AutoplayResult::touched
};

struct AutoplayResult {
  int level = 0;
  bool won = false, lost = false;
  int stars = 0;
  int ballsDropped = 0;
  int glasses = 0, broken = 0;
  double seconds = 0;    // game time from the level's load to its decision (or the end of the run)
  bool settled = false;  // ended undecided because nothing moved any more
  // Names of the top-level scene objects any ball touched (sorted, unique; balls left out).
  std::vector<std::string> touched;
  std::string describe() const;
  // {"level":N,"result":"won"|"lost"|"undecided","stars":K|null,"ballsDropped":D,"glasses":G,"broken":B,"seconds":T}
  // and, when touches were logged, "touched":["Ramp",...]
  std::string json() const;
};

struct AutoplayLog;
class BallControl;

class LevelAutoplay {
 public:
  // Starts the plan's level as its level button does, then releases one ball per drop. After the
  // last drop it runs until the level is decided, or settled (see AutoplayPlan), or the limit.
  static AutoplayResult play(const AutoplayPlan& plan);

  // dropAt() in its steps, for a caller that forks the game at the moment of release: the wait
  // before a release is the same whatever x it goes to, so it is played once and every x (and
  // every longer wait) goes on from it.
  //   LevelAutoplay::Release r;   // waits for the ball to be ready
  //   r.hold(0.5f);               // 0.5 s after it was ready (holds add up to the longest asked)
  //   r.letGo(-1.2f);             // drags it to x -1.2 and lets go
  class Release {
   public:
    Release();
    void hold(float wait);
    bool letGo(float x);  // false when no ball waits any more (or none came)
    bool ready() const { return ball_ != nullptr; }

   private:
    BallControl* ball_ = nullptr;  // the ball waiting
    double held_ = 0;
  };

  // play() in its steps, for a caller that branches a run part-way (the level lab forks the game
  // once the drops several attempts share are made): the same steps give the same result.
  //   LevelAutoplay::Run run(plan);
  //   for (const AutoplayDrop& d : plan.drops) run.drop(d);
  //   AutoplayResult r = run.finish();
  class Run {
   public:
    explicit Run(const AutoplayPlan& plan);  // loads the level; plan.drops are not made yet
    ~Run();
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;
    void drop(const AutoplayDrop& d);  // one release, unless the level is decided already
    // drop() in its steps (see Release): a fork of the game after any hold() releases as a run
    // that made the drop at once would.
    void ready();
    void hold(float wait);
    void letGo(float x);
    // Runs on after the last drop as play() does (whether balls are left over is told by the
    // number of the plan's drops, whichever drops were made).
    AutoplayResult finish();

   private:
    AutoplayPlan plan_;
    std::shared_ptr<AutoplayLog> log_;
    std::unique_ptr<Release> release_;
    double started_ = 0;
  };
  // The same with plain drop positions, no reseeding and no settling rule.
  static AutoplayResult play(int level, const std::vector<float>& drops, double limitSeconds);
  // Releases one ball at world x `x`, `wait` seconds after it is ready (waits up to 5 s for a
  // ball). False when none came.
  static bool dropAt(float x, float wait = 0);
  // Runs frames until the level is decided or `seconds` pass.
  static void settle(double seconds);
};

}  // namespace glassfall
