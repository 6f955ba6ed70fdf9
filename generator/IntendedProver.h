#pragma once
// Stand-in prover until the solver is wired in: it checks only the level's intended drops.
#include "generator/LevelGenerator.h"

namespace glassfall::gen {

class IntendedProver : public Prover {
 public:
  explicit IntendedProver(BallTracer& tracer) : tracer_(tracer) {}
  Rating rate(const nlohmann::json& levelFile, double budgetSeconds) override;
  bool wins(const nlohmann::json& levelFile, const std::vector<DraftDrop>& drops) override;

 private:
  BallTracer& tracer_;
};

}  // namespace glassfall::gen
