#pragma once
// Proves and rates candidates with the level solver, one attempt at a time (the generator runs
// several worker processes side by side). What the winning balls touch comes from a replay of
// the solver's solution in the tracer.
#include "generator/LevelGenerator.h"

namespace glassfall::gen {

class SolverProver : public Prover {
 public:
  explicit SolverProver(BallTracer& tracer, int jobs = 1) : tracer_(tracer), jobs_(jobs) {}
  Rating rate(const nlohmann::json& levelFile, double budgetSeconds) override;
  bool wins(const nlohmann::json& levelFile, const std::vector<DraftDrop>& drops) override;
  bool wonOften(const nlohmann::json& levelFile, int balls) override;

 private:
  BallTracer& tracer_;
  int jobs_;
};

}  // namespace glassfall::gen
