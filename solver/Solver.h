#pragma once
// Rates a level by playing it in the real game (see assets/levels/README.md, "Ratings"):
// the fewest balls with a robust win, that win's drops at the centres of their windows, each
// drop's window, and the share of random drop sequences that win.
//
//   SolveReport r = solveLevel(text, "levels/level_003.json", {});
//   std::puts(r.json().c_str());
#include <string>
#include <vector>

#include "solver/Attempt.h"

namespace glassfall {

struct SolveOptions {
  int jobs = 0;                 // 0: all cores
  int seeds = 20;               // seeds a robust win is proven on
  double budgetSeconds = 120;   // wall time; the search stops and says so when it runs out
  bool progress = false;        // a progress bar on stderr
};

struct SolveReport {
  int level = 0;
  int minBalls = 0;                 // 0: no robust win found
  std::vector<Drop> solution;
  std::vector<float> windows;       // each drop's winning width with the others fixed
  double winShare = 0;              // share of random full drop sequences that win
  int seedsWon = 0;                 // of `seeds`, with the solution
  int seeds = 0;
  long attempts = 0;
  double wallSeconds = 0;
  bool robust = false;
  bool outOfTime = false;
  std::string json() const;
};

// The thresholds of a robust win.
struct RobustRule {
  static constexpr int kSeeds = 20, kCentreWins = 19, kEdgeWins = 18;
  static constexpr float kMinWindow = 0.16f;  // narrower windows are no robust win at all
};

SolveReport solveLevel(const std::string& levelJson, const std::string& fileName, const SolveOptions& options);

}  // namespace glassfall
