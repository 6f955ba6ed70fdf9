// Rendering costs: the liquid surface for five glasses of 25 particles (the wine of a busy level)
// and a whole demo-world frame drawn headless at 1080 x 1920.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/LiquidRenderer.h"
#include "engine/render/LiquidSurface.h"
#include "engine/render/ParticleBurst.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"

namespace {

using namespace gf;

EngineConfig config(int w, int h) {
  EngineConfig c;
  c.headless = true;
  c.canvasSize = {1080, 1920};
  c.screenWidth = w;
  c.screenHeight = h;
  return c;
}

// 25 particles heaped in a glass-sized bowl, jiggling a little from frame to frame.
std::vector<Vec2> glassOfWine(Vec2 at, int frame) {
  std::vector<Vec2> p;
  for (int i = 0; i < 25; ++i) {
    float row = static_cast<float>(i / 6), col = static_cast<float>(i % 6) - 2.5f;
    p.push_back({at.x + col * 0.05f + 0.004f * std::sin(frame * 0.3f + i), at.y + row * 0.045f});
  }
  return p;
}

// The surface alone: field and triangles for outline and fill, five glasses.
void BM_LiquidSurfaceFiveGlasses(benchmark::State& state) {
  LiquidSurface surface;
  LiquidShape shape;
  shape.radius = 0.045f;
  std::vector<Vec2> tris;
  int frame = 0;
  for (auto _ : state) {
    for (int g = 0; g < 5; ++g) {
      surface.build(glassOfWine({-2.0f + g, 0}, frame), shape);
      tris.clear();
      surface.triangles(0.018f, tris);
      surface.triangles(0, tris);
      benchmark::DoNotOptimize(tris.data());
    }
    ++frame;
  }
  state.counters["triangles/glass"] = static_cast<double>(tris.size() / 3);
}
BENCHMARK(BM_LiquidSurfaceFiveGlasses);

// The floor under the two frames below: clearing and reading nothing but the screen.
void BM_EmptyFrame1080x1920(benchmark::State& state) {
  Engine engine{config(1080, 1920)};
  RenderSystem* render = RenderSystem::install(engine);
  GameObject::create("camera")->addComponent<Camera>();
  for (auto _ : state) render->renderFrame();
}
BENCHMARK(BM_EmptyFrame1080x1920)->Unit(benchmark::kMillisecond);

// Five glasses of wine drawn by the headless renderer at 1080 x 1920, nothing else on screen.
void BM_LiquidFrameFiveGlasses1080x1920(benchmark::State& state) {
  Engine engine{config(1080, 1920)};
  RenderSystem* render = RenderSystem::install(engine);
  GameObject::create("camera")->addComponent<Camera>();
  std::vector<LiquidRenderer*> wine;
  for (int g = 0; g < 5; ++g) {
    auto* l = GameObject::create("wine")->addComponent<LiquidRenderer>();
    l->shape.radius = 0.045f;
    l->outlineWidth = 0.018f;
    wine.push_back(l);
  }
  int frame = 0;
  for (auto _ : state) {
    for (int g = 0; g < 5; ++g) wine[g]->particles = glassOfWine({-2.0f + g, -1.0f + 0.4f * g}, frame);
    render->renderFrame();
    ++frame;
  }
}
BENCHMARK(BM_LiquidFrameFiveGlasses1080x1920)->Unit(benchmark::kMillisecond);

// A level-like frame: full-screen background, floor, 5 glasses with wine, 10 balls and a burst.
void BM_WorldFrame1080x1920(benchmark::State& state) {
  Engine engine{config(1080, 1920)};
  Random::seed(1);
  RenderSystem* render = RenderSystem::install(engine);
  GameObject::create("camera")->addComponent<Camera>();
  auto sprite = [](const char* name, Vec2 at, int order) {
    GameObject* go = GameObject::create(name);
    go->transform().setPosition({at, 0});
    go->addComponent<SpriteRenderer>(name)->sortingOrder = order;
  };
  sprite("Themes/bg_0", {0, 0}, -100);
  sprite("Themes/floor_0", {0, -4.4f}, -50);
  std::vector<LiquidRenderer*> wine;
  for (int g = 0; g < 5; ++g) {
    sprite("Glass/wine_glass", {-2.0f + g, -1.0f + 0.4f * g}, 5);
    auto* l = GameObject::create("wine")->addComponent<LiquidRenderer>();
    l->shape.radius = 0.045f;
    wine.push_back(l);
  }
  for (int b = 0; b < 10; ++b) sprite("Balls/00", {-2.2f + 0.5f * b, 3.0f}, 10);
  auto* burst = GameObject::create("burst")->addComponent<ParticleBurst>();
  burst->emitOnStart = false;
  burst->emit(80);
  int frame = 0;
  for (auto _ : state) {
    for (int g = 0; g < 5; ++g) wine[g]->particles = glassOfWine({-2.0f + g, -1.1f + 0.4f * g}, frame);
    render->renderFrame();
    ++frame;
  }
}
BENCHMARK(BM_WorldFrame1080x1920)->Unit(benchmark::kMillisecond);

}  // namespace
