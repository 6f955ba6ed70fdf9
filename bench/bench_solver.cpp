// How fast the solver plays attempts of the heaviest shipped level (the most glasses of wine; of
// those, the most balls needed) on one core: each attempt forked from the prepared game, as
// `glassfall solve` runs them. Level 10, the heaviest of the first ten, is measured beside it.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>

#include "bench/HeaviestLevel.h"
#include "engine/resources/Resources.h"
#include "engine/ui/EventSystem.h"
#include "scenes/LevelLoader.h"
#include "solver/LevelLab.h"

namespace {

// CPU seconds the finished attempt processes used, so a busy machine does not skew the figure.
double childCpuSeconds() {
  rusage use{};
  getrusage(RUSAGE_CHILDREN, &use);
  auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
  return seconds(use.ru_utime) + seconds(use.ru_stime);
}

void BM_SolverAttempts(benchmark::State& state) {
  const int level = state.range(2) ? glassfall::heaviestLevel() : 10;
  state.SetLabel("level " + std::to_string(level));
  const int memoryMB = state.range(1) ? glassfall::LevelLab::kSmallPhoneMemoryMB : glassfall::LevelLab::kRatedMemoryMB;
  glassfall::LevelLab lab(gf::Resources::readText(glassfall::LevelLoader::fileName(level)),
                          glassfall::LevelLoader::fileName(level), memoryMB);
  std::vector<glassfall::AttemptSpec> specs;
  for (uint64_t seed = 1; seed <= 8; ++seed) {
    glassfall::AttemptSpec s;
    for (const auto& d : lab.info().solution) s.drops.push_back({d.x, d.wait});
    s.seed = seed;
    specs.push_back(s);
  }
  gf::EventSystem::instance()->skipIdleFrames = state.range(0) != 0;
  double simulated = 0, cpuBefore = childCpuSeconds();
  for (auto _ : state)
    for (const auto& o : lab.run(specs, 1)) simulated += o.seconds;
  state.counters["simulated_s_per_s"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
  state.counters["simulated_s_per_cpu_s"] = simulated / std::max(1e-9, childCpuSeconds() - cpuBefore);
}
// Arguments: whether the UI rests while the pointer does (1, as solve plays) or runs every frame
// (0); whether the glasses hold a small phone's wine (12 larger drops instead of 25), which shows
// what the wine costs; the heaviest shipped level (1) or level 10 (0).
BENCHMARK(BM_SolverAttempts)
    ->ArgNames({"skipIdleUi", "smallPhoneWine", "heaviest"})
    ->Args({1, 0, 1})
    ->Args({1, 1, 1})
    ->Args({1, 0, 0})
    ->Args({0, 0, 0})
    ->Args({1, 1, 0})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0)
    ->UseRealTime();

}  // namespace
