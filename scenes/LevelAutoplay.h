#pragma once
// Plays a level as a player would, through the pointer: for each drop it waits for the waiting
// ball, presses on the play area, drags the ball to the drop's x and lifts. Used by the simulator,
// the level replay tests and the level-select pictures.
#include <string>
#include <vector>

namespace glassfall {

struct AutoplayResult {
  int level = 0;
  bool won = false, lost = false;
  int stars = 0;
  int ballsDropped = 0;
  int glasses = 0, broken = 0;
  double seconds = 0;   // game time from the level's load to its decision (or the limit)
  std::string describe() const;
  // {"level":N,"result":"won"|"lost"|"undecided","stars":K|null,"ballsDropped":D,"glasses":G,"broken":B,"seconds":T}
  std::string json() const;
};

class LevelAutoplay {
 public:
  // Starts level `level` as its level button does, then releases one ball per drop. After the
  // last drop it runs until the level is decided or `limitSeconds` more of game time have passed.
  static AutoplayResult play(int level, const std::vector<float>& drops, double limitSeconds);
  // Releases one ball at world x `x` (waits up to 5 s for a ball to be ready). False when none came.
  static bool dropAt(float x);
  // Runs frames until the level is decided or `seconds` pass.
  static void settle(double seconds);
};

}  // namespace glassfall
