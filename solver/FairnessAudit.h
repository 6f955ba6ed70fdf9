#pragma once
// Holds one level file to the human rule (HumanRule, and assets/levels/README.md "Ratings") and
// names every way it falls short:
// - its recorded drops, let go at every delay of the rule (a timed drop: across its time window),
//   win on 18 of 20 seeds;
// - every point of each window, 0.025 apart and its ends, wins on 18 of 20;
// - no drop sequence with a ball fewer than ballRequired wins on 10 of 20 at the ends or the
//   middle of the delays (one ball: every x 0.025 apart; more: a beam);
// - a teaching level cannot be won on 10 of 20 with its chapter's piece taken out;
// - every object earns its place (ObjectUse): the winning balls touch it on most seeds, or a fair
//   share of losing tries hit it.
//
//   AuditReport r = auditLevel(text, "levels/level_261.json", {});
//   std::puts(r.json().c_str());   // {"level":261,"fair":false,"failures":[...],...}
#include <functional>
#include <string>
#include <vector>

#include "solver/Attempt.h"

namespace glassfall {

struct AuditOptions {
  int jobs = 0;  // 0: all cores
  // The level with its chapter's piece taken out (a teaching level), or "" for no such check.
  std::string withoutPiece;
  bool objectsOnly = false;  // ask only whether every object earns its place
  std::function<void(const std::string& phase, long attempts)> onProgress;
};

struct AuditReport {
  int level = 0;
  std::vector<std::string> failures;  // what breaks the rule, one sentence each; empty: fair
  // The short figures: delays of 0.3, 1.5 and 3 s (a timed drop: its time window's ends) where the
  // recorded drops lose on one of seeds 1-3.
  std::vector<float> lostOnFirstSeeds;
  int releasesTried = 0, releasesFailed = 0;
  int pointsTried = 0, pointsFailed = 0;  // window points 0.05 apart (and the ends)
  int finePointsFailed = 0;               // the points between them, 0.025 off the grid
  std::string shortcut;                   // the best win with a ball fewer, "" when none
  int shortcutWins = 0;
  std::string withoutPiece;              // a win with the piece taken out, "" when none
  std::vector<std::string> idleObjects;  // objects that do not earn their place
  long attempts = 0;
  double seconds = 0;
  bool fair() const { return failures.empty(); }
  std::string json() const;
};

AuditReport auditLevel(const std::string& levelJson, const std::string& fileName, const AuditOptions& options);

class LevelLab;

// The drop sequence of `balls` balls that wins most often, when one wins on
// HumanRule::kShortcutWins of 20 seeds at the ends or the middle of the delays (one ball: every
// x 0.025 apart; more: a beam over the earlier balls, then every last x 0.1 apart).
struct OftenWon {
  std::string drops;  // "" when none wins that often
  int wins = 0;
};
OftenWon oftenWonWith(LevelLab& lab, int balls, int jobs, const std::function<void(long attempts)>& onRound = nullptr);

// The time windows a rating records, one per drop: [from, to] seconds of waiting, or {-1, -1}
// for a time-free drop.
struct TimeWindow {
  float from = -1, to = -1;
  bool timed() const { return from >= 0; }
};
std::vector<TimeWindow> timeWindowsOf(const std::string& levelJson);

}  // namespace glassfall
