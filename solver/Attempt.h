#pragma once
// One try at a level: the drops a player makes and the seed of the game's random numbers (wine
// and shards). An attempt is reproducible from (level, drops, seed) and ends as soon as its
// outcome is certain: the game's own win or loss, or, with balls left over, once the scene has
// come to rest after the last drop.
#include <cstdint>
#include <string>
#include <vector>

namespace glassfall {

struct Drop {
  float x = 0;     // world x of the release
  float wait = 0;  // seconds of game time between the ball being ready and its release
};

struct AttemptSpec {
  std::vector<Drop> drops;
  uint64_t seed = 1;
  double limitSeconds = 12;  // game time after the last drop before the attempt is given up
  int memoryMB = 0;          // the device memory the game believes it has; 0: the lab's own
};

struct AttemptOutcome {
  bool won = false, lost = false;
  int ballsDropped = 0, stars = 0;
  double seconds = 0;                // game time from the level's load to the end of the attempt
  std::vector<std::string> touched;  // names of the level objects any ball touched (sorted, unique)
  int glasses = 0, broken = 0;       // glasses in the level, and how many of them broke
  bool settled = false;              // ended undecided: balls left, nothing moving
  std::string error;                 // the attempt could not be played (its worker died)
  uint64_t digest = 0;               // the level's whole state at the end (see levelStateDigest)
};

// "x" or "x@t", as level files and `solve` write a drop.
std::string dropText(const Drop& d);

}  // namespace glassfall
