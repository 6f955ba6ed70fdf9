// How fast the game plays a level headless, as the simulator and a level solver run it: the
// heaviest of the shipped levels, its recorded drops, nothing drawn.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/core/Engine.h"
#include "scenes/GameSession.h"
#include "scenes/LevelAutoplay.h"
#include "scenes/LevelLoader.h"

namespace {

void BM_SimulateHeaviestLevel(benchmark::State& state) {
  auto dir = std::filesystem::temp_directory_path() / "glassfall-bench-sim";
  std::filesystem::remove_all(dir);
  glassfall::SessionOptions options;
  options.dataDir = dir.string();
  options.seed = 1;
  options.render = false;
  glassfall::GameSession session(options);
  session.bootToHome();
  const int level = 10;  // three glasses (75 drops of wine), three balls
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
BENCHMARK(BM_SimulateHeaviestLevel)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
