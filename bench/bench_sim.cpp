// How fast the game plays a level headless, as the simulator and a level solver run it: the
// heaviest of the shipped levels (and level 10, the heaviest of the first ten), its recorded drops,
// nothing drawn.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench/HeaviestLevel.h"
#include "engine/core/Engine.h"
#include "scenes/GameSession.h"
#include "scenes/LevelAutoplay.h"
#include "scenes/LevelLoader.h"

namespace {

void BM_SimulateLevel(benchmark::State& state) {
  auto dir = std::filesystem::temp_directory_path() / "glassfall-bench-sim";
  std::filesystem::remove_all(dir);
  glassfall::SessionOptions options;
  options.dataDir = dir.string();
  options.seed = 1;
  options.render = false;
  glassfall::GameSession session(options);
  session.bootToHome();
  const int level = state.range(0) ? glassfall::heaviestLevel() : 10;
  state.SetLabel("level " + std::to_string(level));
  auto info = glassfall::LevelLoader::readInfo(level);
  double simulated = 0;
  for (auto _ : state) {
    auto& engine = session.engine();
    double before = engine.time().time;
    glassfall::LevelAutoplay::play(level, info.solutionDrops, 3.0);
    engine.runFrames(300);  // the spilled wine settling: the busiest stretch for physics
    simulated += engine.time().time - before;
    engine.scenes().loadScene(0);
    engine.runFrames(2);
  }
  state.counters["simulated_s_per_s"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SimulateLevel)->ArgName("heaviest")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
