// One frame of the tween system with many running tweens.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/Tweens.h"

namespace {

// Transform tweens (scale on one object each), endless yoyo so none finishes while measured.
void BM_TweenTransformsOneFrame(benchmark::State& state) {
  gf::Engine engine;
  const int n = static_cast<int>(state.range(0));
  for (int i = 0; i < n; ++i) {
    gf::GameObject* go = gf::GameObject::create("t");
    gf::doScale(go->transform(), 2.0f, 1.0f + (i % 7) * 0.1f).setLoops(-1, gf::LoopType::Yoyo);
  }
  engine.runFrame();  // starts them all and sets the frame delta
  gf::TweenSystem& tweens = gf::Tweens::system();
  for (auto _ : state) tweens.onAnimate();
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_TweenTransformsOneFrame)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Generic float tweens through getter and setter lambdas.
void BM_TweenFloatsOneFrame(benchmark::State& state) {
  gf::Engine engine;
  const int n = static_cast<int>(state.range(0));
  std::vector<float> values(static_cast<size_t>(n), 0.0f);
  gf::GameObject* owner = gf::GameObject::create("owner");
  for (int i = 0; i < n; ++i) {
    float* v = &values[static_cast<size_t>(i)];
    gf::tweenFloat(
        owner, [v] { return *v; }, [v](float x) { *v = x; }, 1.0f, 2.0f)
        .setLoops(-1);
  }
  engine.runFrame();
  gf::TweenSystem& tweens = gf::Tweens::system();
  for (auto _ : state) tweens.onAnimate();
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_TweenFloatsOneFrame)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Four-step endless sequences, as the looping button animations use.
void BM_TweenSequencesOneFrame(benchmark::State& state) {
  gf::Engine engine;
  const int n = static_cast<int>(state.range(0));
  for (int i = 0; i < n; ++i) {
    gf::Transform& t = gf::GameObject::create("s")->transform();
    gf::sequence()
        .append(gf::doScale(t, 1.1f, 0.2f))
        .append(gf::doScale(t, 1.0f, 0.2f))
        .append(gf::doLocalRotate(t, 5.0f, 0.15f))
        .append(gf::doLocalRotate(t, 0.0f, 0.15f))
        .setLoops(-1);
  }
  engine.runFrame();
  gf::TweenSystem& tweens = gf::Tweens::system();
  for (auto _ : state) tweens.onAnimate();
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_TweenSequencesOneFrame)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
