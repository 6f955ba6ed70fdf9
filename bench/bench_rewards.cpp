// What the reward screens cost: one pointer sample of the scratch card's eraser (the measuring
// grid alone), a whole frame of the scratch card while a finger rubs it (the cover's render
// texture updated and drawn), and a frame of the store's ball-set page, all headless at 540 x 960.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <functional>

#include "canvas/GameCanvasControl.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/ErasableLayer.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "rewards/ScratchCardPanelControl.h"
#include "scenes/GameSession.h"
#include "screens/home/HomePanelControl.h"

namespace {

void BM_ScratchEraserSample(benchmark::State& state) {
  gf::ErasableLayer layer(450, 300, 4);
  float x = 0;
  for (auto _ : state) {
    layer.eraseSegment({x, 150}, {x + 12, 160}, 26);  // a finger's move in one frame
    x = x > 430 ? 0 : x + 12;
    if (layer.erasedFraction() > 0.9f) layer.reset();
  }
}
BENCHMARK(BM_ScratchEraserSample)->Unit(benchmark::kMicrosecond);

// A booted game with the named panel of the canvas open.
struct OpenPanel {
  std::filesystem::path dir = std::filesystem::temp_directory_path() / "glassfall-bench-rewards";
  std::unique_ptr<glassfall::GameSession> session;
  explicit OpenPanel(const std::function<void()>& open) {
    std::filesystem::remove_all(dir);
    glassfall::SessionOptions options;
    options.dataDir = dir.string();
    options.seed = 1;
    session = std::make_unique<glassfall::GameSession>(options);
    gf::RenderSystem::instance()->setDrawEveryFrame(true);  // headless, frames are otherwise drawn when read
    session->bootToHome();
    open();
    session->engine().advance(1.0);
  }
  ~OpenPanel() {
    session.reset();
    std::filesystem::remove_all(dir);
  }
};

void BM_ScratchCardFrameWhileRubbing(benchmark::State& state) {
  OpenPanel game([] {
    glassfall::GameCanvasControl::Instance->transform()->find("ScratchCardPanel")->gameObject()->setActive(true);
  });
  auto* card = glassfall::ScratchCardPanelControl::Instance.get();
  gf::Rect r = dynamic_cast<gf::RectTransform&>(card->ScratchSurface->transform()).worldRect();
  gf::ScriptedPointer::down({r.x + 4, r.y + r.h / 2});
  game.session->engine().runFrame();
  int i = 0;
  for (auto _ : state) {
    float t = float(i++ % 60) / 60;
    gf::ScriptedPointer::move({r.x + r.w * t, r.y + r.h * (0.1f + 0.8f * float(i % 7) / 7)});
    game.session->engine().runFrame();
    if (card->progress > 50) card->resetScratchCard();  // keep rubbing an unrevealed card
  }
  gf::ScriptedPointer::up({r.x, r.y});
}
BENCHMARK(BM_ScratchCardFrameWhileRubbing)->Unit(benchmark::kMillisecond);

void BM_StoreBallSetsFrame(benchmark::State& state) {
  OpenPanel game([] { glassfall::HomePanelControl::Instance->OnStoreButtonPressed(); });
  for (auto _ : state) game.session->engine().runFrame();
}
BENCHMARK(BM_StoreBallSetsFrame)->Unit(benchmark::kMillisecond);

}  // namespace
