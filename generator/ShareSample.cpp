#include "generator/ShareSample.h"

#include <random>

#include "solver/LevelLab.h"

namespace glassfall::gen {

double sampleWinShare(const std::string& levelJson, const std::string& fileName, int jobs, int samples) {
  LevelLab lab(levelJson, fileName);
  std::mt19937_64 rng(12345);
  std::uniform_real_distribution<float> x(-lab.reach(), lab.reach());
  std::vector<AttemptSpec> specs;
  for (int i = 0; i < samples; ++i) {
    AttemptSpec s;
    for (int b = 0; b < lab.info().numberOfBall; ++b) s.drops.push_back({x(rng), 0});
    s.seed = uint64_t(1000 + i);
    specs.push_back(s);
  }
  int wins = 0;
  for (const AttemptOutcome& o : lab.run(specs, jobs)) wins += o.won;
  return samples ? double(wins) / samples : 0;
}

}  // namespace glassfall::gen
