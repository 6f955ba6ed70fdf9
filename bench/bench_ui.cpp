// UI costs per frame: laying out and raycasting a level-select sized tree, drawing it headless,
// and text work (layout with wrapping, best fit) that the glyph cache does not hide.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace {

using namespace gf;

EngineConfig config() {
  EngineConfig c;
  c.headless = true;
  c.canvasSize = {1080, 1920};
  c.screenWidth = 540;
  c.screenHeight = 960;
  return c;
}

// A scroll view with a grid of `n` level buttons, each an image, a number and three star images.
Canvas* buildPanel(int n) {
  GameObject* cgo = GameObject::createWith<RectTransform>("Canvas");
  Canvas* canvas = cgo->addComponent<Canvas>();
  GameObject* view = GameObject::createWith<RectTransform>("View", &cgo->transform());
  static_cast<RectTransform&>(view->transform()).setSizeDelta({1000, 1600});
  view->addComponent<Image>()->cornerRadius = 40;
  view->addComponent<Mask>();
  auto* scroll = view->addComponent<ScrollRect>();
  GameObject* content = GameObject::createWith<RectTransform>("Content", &view->transform());
  auto& crt = static_cast<RectTransform&>(content->transform());
  crt.setAnchors({0, 1}, {1, 1});
  crt.setPivot({0.5f, 1});
  crt.setSizeDelta({0, 0});
  auto* grid = content->addComponent<GridLayoutGroup>();
  grid->cellSize = {220, 260};
  grid->spacing = {20, 20};
  content->addComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  scroll->content = &crt;
  for (int i = 0; i < n; ++i) {
    GameObject* b = GameObject::createWith<RectTransform>("Level", &content->transform());
    b->addComponent<Image>()->cornerRadius = 30;
    b->addComponent<Button>();
    GameObject* t = GameObject::createWith<RectTransform>("N", &b->transform());
    t->addComponent<Text>()->text = std::to_string(i + 1);
    for (int s = 0; s < 3; ++s) GameObject::createWith<RectTransform>("Star", &b->transform())->addComponent<Image>();
  }
  return canvas;
}

void BM_UiLayoutAndRaycast(benchmark::State& state) {
  Engine engine(config());
  EventSystem* events = EventSystem::install(engine);
  Canvas* canvas = buildPanel(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    canvas->updateLayout();
    benchmark::DoNotOptimize(events->raycast({270, 480}));
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_UiLayoutAndRaycast)->Arg(10)->Arg(100);

void BM_UiDrawHeadless(benchmark::State& state) {
  Engine engine(config());
  RenderSystem* render = RenderSystem::install(engine);
  EventSystem::install(engine);
  Canvas* canvas = buildPanel(static_cast<int>(state.range(0)));
  canvas->draw(render->renderer());  // glyph textures made once, outside the timing
  for (auto _ : state) canvas->draw(render->renderer());
}
BENCHMARK(BM_UiDrawHeadless)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

void BM_TextWrapLayout(benchmark::State& state) {
  TextStyle style;
  style.pixelSize = 36;
  const std::string text = "Complete previous levels to unlock more levels. More levels are on the way!";
  for (auto _ : state) benchmark::DoNotOptimize(TextLayout::layout(text, style, 400));
}
BENCHMARK(BM_TextWrapLayout)->Unit(benchmark::kMicrosecond);

void BM_TextBestFit(benchmark::State& state) {
  TextStyle style;
  const std::string text = "اضغط لإسقاط الكرة وكسر كل الكؤوس على الطاولة";
  for (auto _ : state) benchmark::DoNotOptimize(TextLayout::bestFitSize(text, style, 500, 120, 10, 80, true));
}
BENCHMARK(BM_TextBestFit)->Unit(benchmark::kMicrosecond);

}  // namespace
