#pragma once
// A level prepared once from its JSON text, then played many times: the game is booted headless
// (no pictures, an in-memory store, no analytics files, the UI at rest between pointer events)
// and the level file parsed, then every attempt runs in a process forked from that pristine
// state. Each attempt thus starts from the very same game, whatever ran before it and on
// whichever core it runs, and the engine's single instances need no locking. Results come back
// through one pipe per attempt.
//
//   LevelLab lab(text, "levels/level_003.json");
//   auto outcomes = lab.run({{{{-1.2f}}, 1}, {{{0.4f}}, 2}}, /*jobs=*/0);
//
// One lab at a time in a process (it owns the process's engine). Throws gf::DataError when the
// level cannot be built.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "scenes/LevelAutoplay.h"
#include "scenes/LevelLoader.h"
#include "solver/Attempt.h"

namespace glassfall {

class GameSession;
class JobSlots;

// What a played level says, as an attempt's outcome (touched as the player's run logged it).
AttemptOutcome outcomeOf(const AutoplayResult& result);

class LevelLab {
 public:
  // `memoryMB`: the device memory the game believes it has (see kRatedMemoryMB), unless an
  // attempt asks for its own.
  LevelLab(std::string levelJson, std::string fileName, int memoryMB = kRatedMemoryMB);
  ~LevelLab();
  LevelLab(const LevelLab&) = delete;
  LevelLab& operator=(const LevelLab&) = delete;

  // Plays every attempt, at most `jobs` at a time (0: one per core); results in input order.
  // Attempts that differ only in their last drop (same seed, phone and limit) share the game up
  // to it: it is played once and forked there, which ends every one of them exactly as if it
  // had been played alone.
  std::vector<AttemptOutcome> run(const std::vector<AttemptSpec>& attempts, int jobs);
  // Plays one attempt here, without forking (for tests and profiling; leaves the game changed).
  AttemptOutcome runHere(const AttemptSpec& attempt);

  const LevelInfo& info() const { return info_; }
  // How far from the centre a drag can take the ball (the drag stops inside the screen edge).
  float reach() const { return reach_; }
  long attemptsRun() const { return attemptsRun_; }
  // Called after every finished attempt of a run with (done, total).
  std::function<void(size_t, size_t)> onProgress;

  static int cores();
  // The device memory ratings play with: it sets how many drops of wine fill a glass (25 from
  // 3 GB up, 12 larger ones below).
  static constexpr int kRatedMemoryMB = 4096;
  static constexpr int kSmallPhoneMemoryMB = 2048;

 private:
  void tearDown();
  AutoplayPlan planFor(const AttemptSpec& attempt) const;
  // Before an attempt's level loads, and after its last frame (the outcome as run() gives it).
  void beginAttempt(const AttemptSpec& attempt);
  AttemptOutcome endAttempt(const AutoplayResult& result);
  // In a process of its own: the shared drops of `members` (attempts alike but for their last
  // drop), then one fork per member for its last drop. Their outcomes as a JSON array.
  std::string runBranches(const std::vector<AttemptSpec>& attempts, const std::vector<size_t>& members,
                          JobSlots& slots);

  std::unique_ptr<GameSession> session_;
  std::string dataDir_;
  LevelInfo info_;
  int memoryMB_ = kRatedMemoryMB;
  float reach_ = 2.5f;
  long attemptsRun_ = 0;
};

}  // namespace glassfall
