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
#include "solver/FairnessAudit.h"

namespace glassfall {

struct SolveOptions {
  int jobs = 0;                // 0: all cores
  int seeds = 20;              // seeds a robust win is proven on
  double budgetSeconds = 120;  // wall time; the search stops and says so when it runs out
  bool progress = false;       // a progress bar on stderr
};

struct SolveReport {
  int level = 0;
  int minBalls = 0;  // 0: no robust win found
  std::vector<Drop> solution;
  std::vector<float> windows;           // each drop's winning width with the others fixed
  std::vector<TimeWindow> timeWindows;  // a timed drop's run of winning waits; per drop
  double winShare = 0;                  // share of random full drop sequences that win
  int seedsWon = 0;                     // of `seeds`, with the solution
  int seeds = 0;
  long attempts = 0;
  double wallSeconds = 0;
  bool robust = false;
  bool outOfTime = false;
  std::string shortcut;                  // drops of a ball fewer that win half the seeds: the level is unfair
  std::vector<std::string> idleObjects;  // objects neither the win nor losing tries use (see ObjectUse)
  std::string problem;                   // what makes the level unratable ("won before any ball ...")
  std::string json() const;
  // {"minBalls":..,"windows":[..],"winShare":..,"seedsWon":..}: what a level file records.
  std::string ratingJson() const;
};

// The thresholds of a robust win.
struct RobustRule {
  static constexpr int kSeeds = 20, kCentreWins = 19, kEdgeWins = 18;
  static constexpr float kMinWindow = 0.16f;  // narrower windows are no robust win at all
};

// How a person plays, which every rating and the fairness audit hold a level to: a ball is let go
// some time after it is ready, anywhere from kFirstDelay to kLastDelay (a player aims first),
// and a drop moved anywhere inside its window must still win.
struct HumanRule {
  static constexpr float kFirstDelay = 0.3f, kLastDelay = 3.0f, kDelayStep = 0.25f;
  static constexpr float kMiddleDelay = 1.55f;                    // the grid's point nearest the middle of the range
  static constexpr int kSeeds = 20, kWins = 18;                   // a release or a point of a window wins 18 of 20
  static constexpr int kShortcutWins = 10;                        // fewer balls than required must win less often
  static constexpr float kPointStep = 0.05f, kFineStep = 0.025f;  // points of a window; the finer scan
  static constexpr float kMinTimeWindow = 0.5f;                   // a timed drop's run of winning delays
  static constexpr float kTimeStep = 0.125f;                      // the points of a time window (half the delay grid)
  // 0.3, 0.55, ..., 2.8 and 3.0: the delays a time-free drop must win at.
  static std::vector<float> delays();
  // The ends and the middle: the delays a search for a shortcut plays every x at.
  static std::vector<float> shortcutDelays() { return {kFirstDelay, kMiddleDelay, kLastDelay}; }
};

SolveReport solveLevel(const std::string& levelJson, const std::string& fileName, const SolveOptions& options);

class LevelLab;

// A quick look for a robust win with exactly `balls` balls, cheap enough to run for every level
// in the tests: one ball tries every x on a grid finer than the narrowest robust window (so every
// robust window holds a point of it); more balls go through a narrow beam on that grid. A win it
// meets is proven on RobustRule's seeds at the point and half the narrowest window either side,
// and with a small phone's wine at the point.
// Returns the drops of a robust win, or nothing.
std::vector<Drop> quickRobustWin(LevelLab& lab, int balls, int jobs);

// The attempts behind a level's win share: `samples` full sequences of `balls` drops at uniformly
// random x within +-reach, one seed each, always the same for the same arguments.
std::vector<AttemptSpec> randomDropSequences(float reach, int balls, int samples);
// The share of those sequences that win the level.
double winShare(LevelLab& lab, int samples, int jobs);

// The level text with a robust report written in: `ballRequired` = minBalls, the solution's drops
// and the "rating". Key order and the rest of the file are kept.
std::string withRating(const std::string& levelJson, const SolveReport& report);

}  // namespace glassfall
