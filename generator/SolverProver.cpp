#include "generator/SolverProver.h"

#include "generator/ShareSample.h"
#include "solver/LevelLab.h"
#include "solver/Solver.h"

namespace glassfall::gen {

bool SolverProver::wins(const nlohmann::json& file, const std::vector<DraftDrop>& drops) {
  return tracer_.run(file, drops).won;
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
  TraceResult replay = tracer_.run(file, r.solution);
  if (!replay.won) {  // the tracer must agree with the solver, or nothing is known
    r.minBalls = 0;
    r.robust = false;
    return r;
  }
  r.touchedKinds = replay.touchedKinds();
  if (r.minBalls > 1) {
    // The search steps over narrow spots; the replay test looks for a win with a ball fewer on a
    // grid of its own, and so does this, before the level is kept.
    tracer_.release();
    LevelLab lab(file.dump(), name);
    r.fewerBallsWin = !quickRobustWin(lab, r.minBalls - 1, jobs_).empty();
  }
  return r;
}

}  // namespace glassfall::gen
