// What the moving level pieces cost headless, where the solver and the generator play levels
// thousands of times: a world holding every kind of piece (three eight-link ropes, pendulums,
// spinning, sliding and stepwise planks, a bounce pad with a ball on it) stepped for one second,
// and the rope level played start to finish through the game.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "pieces/RopeControl.h"
#include "scenes/GameSession.h"
#include "scenes/LevelAutoplay.h"
#include "scenes/LevelLoader.h"
#include "scenes/LevelPrefabs.h"

namespace {

using gf::GameObject;
using glassfall::LevelLoader;

GameObject* place(const std::string& prefab, gf::Vec2 at, float rotation = 0) {
  GameObject* go = LevelLoader::prefab(prefab)->build();
  go->transform().setPosition({at, 0});
  go->transform().setRotation(rotation);
  return go;
}

void buildEveryPiece() {
  gf::ConstructionScope scope;
  place("Ground", {0, -4.6f});
  for (int i = 0; i < 3; ++i) {
    float x = -1.8f + 1.8f * float(i);
    GameObject* weight = place("Crate", {x, 3.5f - 2.0f - 0.125f - 0.24f});
    auto* rope = place("Rope", {x, 3.5f})->getComponent<glassfall::RopeControl>();
    rope->numberOfNodes = 8;
    rope->Destiny = gf::Ref<GameObject>(weight);
    place("Pendulum", {x, 0.8f}, 30.0f + 10.0f * float(i));
  }
  place("SpinningPlatform", {-1.5f, -1.5f});
  place("MovingPlatform", {1.5f, -1.5f});
  place("StepRotator", {0, -2.5f});
  place("BouncePad", {1.5f, -4.1f});
  place("Ball", {1.5f, -3.0f})->getComponent<gf::Rigidbody2D>()->setBodyType(gf::RigidbodyType2D::Dynamic);
}

void BM_EveryPieceOneSecond(benchmark::State& state) {
  gf::Engine engine;
  glassfall::LevelPrefabs::install();
  buildEveryPiece();
  engine.runFrames(60);  // settled into their motion
  for (auto _ : state) engine.advance(1.0);
  state.counters["simulated_s_per_s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_EveryPieceOneSecond)->Unit(benchmark::kMillisecond);

void BM_PlayTheRopeLevel(benchmark::State& state) {
  auto dir = std::filesystem::temp_directory_path() / "glassfall-bench-pieces";
  std::filesystem::remove_all(dir);
  glassfall::SessionOptions options;
  options.dataDir = dir.string();
  options.seed = 1;
  options.render = false;
  glassfall::GameSession session(options);
  session.bootToHome();
  const int level = 17;  // a knife cuts a seven-link rope and the glass falls
  auto info = LevelLoader::readInfo(level);
  double simulated = 0;
  for (auto _ : state) {
    auto& engine = session.engine();
    double before = engine.time().time;
    auto result = glassfall::LevelAutoplay::play(level, info.solutionDrops, 5.0);
    if (!result.won) state.SkipWithError("the rope level was not won");
    simulated += engine.time().time - before;
    engine.scenes().loadScene(0);
    engine.runFrames(2);
  }
  state.counters["simulated_s_per_s"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_PlayTheRopeLevel)->Unit(benchmark::kMillisecond);

}  // namespace
