// What the level selection and the whole-game playthrough cost: a level played through the game's
// own screens (Play or Next, the recorded drops, the level-complete ceremony), a level's picture
// for the level selection, and a frame of the flat list of 400 levels.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "canvas/GameCanvasControl.h"
#include "core/PrefKeys.h"
#include "engine/core/Engine.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "scenes/GameSession.h"
#include "scenes/LevelLoader.h"
#include "scenes/Playthrough.h"
#include "screens/complete/LevelCompletePanelControl.h"
#include "screens/home/LevelPictures.h"

namespace {

// A game booted to its home screen in a scratch folder, removed afterwards.
struct BenchGame {
  BenchGame(int width, int height, bool render)
      : dir(std::filesystem::temp_directory_path() / "glassfall-bench-levels") {
    std::filesystem::remove_all(dir);
    glassfall::SessionOptions options;
    options.dataDir = dir.string();
    options.seed = 1;
    options.width = width;
    options.height = height;
    options.render = render;
    session = std::make_unique<glassfall::GameSession>(options);
    // Headless, frames are otherwise drawn only when read.
    if (auto* renderSystem = gf::RenderSystem::instance()) renderSystem->setDrawEveryFrame(true);
    session->bootToHome();
  }
  ~BenchGame() {
    session.reset();
    std::filesystem::remove_all(dir);
  }
  std::filesystem::path dir;
  std::unique_ptr<glassfall::GameSession> session;
};

// One shipped level after another, each from the home screen's Play to the end of its ceremony.
void BM_PlaythroughLevel(benchmark::State& state) {
  BenchGame game(540, 960, /*render=*/false);
  gf::Engine& engine = game.session->engine();
  const int shipped = glassfall::LevelLoader::levelCount();
  int level = 0;
  double played = 0, lost = 0;
  for (auto _ : state) {
    level = level % shipped + 1;
    glassfall::Playthrough::startAt(level);
    auto report = glassfall::Playthrough::run(level);
    played += 1;
    lost += report.allWon() ? 0 : 1;  // a level its drops do not always win still costs its time
    glassfall::LevelCompletePanelControl::Instance->OnHomeButtonPressed();
    engine.advance(0.5);
  }
  state.counters["levels_per_s"] = benchmark::Counter(played, benchmark::Counter::kIsRate);
  state.counters["not_won"] = lost;
}
BENCHMARK(BM_PlaythroughLevel)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// A level's picture as the build draws it: loaded, settled for 40 frames, read back at 216 x 384.
void BM_LevelPicture(benchmark::State& state) {
  BenchGame game(glassfall::LevelPictures::kCellWidth, glassfall::LevelPictures::kCellHeight, /*render=*/true);
  gf::Engine& engine = game.session->engine();
  if (auto* canvas = glassfall::GameCanvasControl::Instance->getComponent<gf::Canvas>()) canvas->setEnabled(false);
  const int shipped = glassfall::LevelLoader::levelCount();
  int level = 0;
  for (auto _ : state) {
    level = level % shipped + 1;
    engine.scenes().loadScene(level);
    engine.runFrames(40);
    benchmark::DoNotOptimize(gf::RenderSystem::instance()->renderer().capture());
  }
}
BENCHMARK(BM_LevelPicture)->Unit(benchmark::kMillisecond);

// A frame of the level selection on a 1080 x 1920 screen: the grid of set cards (arg 0) or the flat
// list of 400 buttons (arg 1), only the rows in view drawn.
void BM_LevelSelectionFrame1080x1920(benchmark::State& state) {
  BenchGame game(1080, 1920, /*render=*/true);
  auto* canvas = glassfall::GameCanvasControl::Instance.get();
  glassfall::Keys::CurrentLevel.set(200);
  canvas->OpenLevelPanel();
  if (state.range(0) == 1) canvas->GenerateButtonPanel->setActive(true);
  gf::Engine& engine = game.session->engine();
  engine.runFrames(40);  // what the renderer keeps made
  for (auto _ : state) engine.runFrame();
}
BENCHMARK(BM_LevelSelectionFrame1080x1920)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
