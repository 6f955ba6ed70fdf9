#include "generator/SolverProver.h"

#include "generator/ShareSample.h"
#include "solver/FairnessAudit.h"
#include "solver/LevelLab.h"
#include "solver/Solver.h"

namespace glassfall::gen {

bool SolverProver::wins(const nlohmann::json& file, const std::vector<DraftDrop>& drops) {
  return tracer_.run(file, drops).won;
}

bool SolverProver::wonOften(const nlohmann::json& file, int balls) {
  tracer_.release();  // the lab takes the process's engine
  char name[48];
  std::snprintf(name, sizeof name, "level_%03d.json (candidate)", file.value("level", 0));
  LevelLab lab(file.dump(), name);
  return !oftenWonWith(lab, balls, jobs_).drops.empty();
}

Rating SolverProver::rate(const nlohmann::json& file, double budgetSeconds) {
  tracer_.release();  // the solver's lab takes the process's engine
  SolveOptions options;
  options.jobs = jobs_;
  options.budgetSeconds = budgetSeconds;
  char name[48];
  std::snprintf(name, sizeof name, "level_%03d.json (candidate)", file.value("level", 0));
  SolveReport report = solveLevel(file.dump(), name, options);
  Rating r;
  r.outOfTime = report.outOfTime;
  r.attempts = report.attempts;
  r.solveSeconds = report.wallSeconds;
  if (!report.robust || report.minBalls == 0) return r;
  r.minBalls = report.minBalls;
  r.robust = true;
  r.windows = report.windows;
  // The solver's time ran out after its proof, before the share: measure it as it would have.
  r.winShare = report.outOfTime ? sampleWinShare(file.dump(), name, jobs_) : report.winShare;
  r.seedsWon = report.seedsWon;
  for (const Drop& d : report.solution) r.solution.push_back({d.x, d.wait});
  for (const TimeWindow& t : report.timeWindows) r.timeWindows.push_back({t.from, t.to});
  // Replayed as a player lets go of a time-free drop: a little while after the ball is ready.
  std::vector<DraftDrop> asPlayed = r.solution;
  for (DraftDrop& d : asPlayed)
    if (d.wait <= 0) d.wait = HumanRule::kMiddleDelay;
  TraceResult replay = tracer_.run(file, asPlayed);
  if (!replay.won) {  // the tracer must agree with the solver, or nothing is known
    r.minBalls = 0;
    r.robust = false;
    return r;
  }
  r.touchedKinds = replay.touchedKinds();
  // The solver turns down a level that a ball fewer wins on half the seeds (a player who finds
  // such a drop wins it often enough to skip its puzzle).
  r.fewerBallsWin = !report.shortcut.empty();
  r.idleObjects = report.idleObjects;
  return r;
}

}  // namespace glassfall::gen
