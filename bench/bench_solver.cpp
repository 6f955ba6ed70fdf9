// How fast the solver plays attempts of the heaviest shipped level (three glasses of wine, three
// balls) on one core: each attempt forked from the prepared game, as `glassfall solve` runs them.
#include <benchmark/benchmark.h>

#include "engine/resources/Resources.h"
#include "scenes/LevelLoader.h"
#include "solver/LevelLab.h"

namespace {

void BM_SolverAttemptsHeaviestLevel(benchmark::State& state) {
  const int level = 10;
  glassfall::LevelLab lab(gf::Resources::readText(glassfall::LevelLoader::fileName(level)),
                          glassfall::LevelLoader::fileName(level));
  std::vector<glassfall::AttemptSpec> specs;
  for (uint64_t seed = 1; seed <= 8; ++seed) {
    glassfall::AttemptSpec s;
    for (const auto& d : lab.info().solution) s.drops.push_back({d.x, d.wait});
    s.seed = seed;
    specs.push_back(s);
  }
  double simulated = 0;
  for (auto _ : state)
    for (const auto& o : lab.run(specs, 1)) simulated += o.seconds;
  state.counters["simulated_s_per_s"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SolverAttemptsHeaviestLevel)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

}  // namespace
