#pragma once
// The attempts that replay a level's recorded solution once on each of the robust seeds.
#include <vector>

#include "scenes/LevelLoader.h"
#include "solver/Attempt.h"
#include "solver/Solver.h"

namespace glassfall {

inline std::vector<AttemptSpec> solutionOnRobustSeeds(const LevelInfo& info) {
  std::vector<AttemptSpec> specs;
  for (int seed = 1; seed <= RobustRule::kSeeds; ++seed) {
    AttemptSpec s;
    for (const auto& d : info.solution) s.drops.push_back({d.x, d.wait});
    s.seed = uint64_t(seed);
    specs.push_back(s);
  }
  return specs;
}

}  // namespace glassfall
