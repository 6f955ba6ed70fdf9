// The engine's own costs: a frame of the loop with many live behaviours, and object churn.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace {

struct Spinner : gf::Behaviour {
  float angle = 0;
  void update() override { angle += gf::Engine::get().time().deltaTime * 90; }
};

void BM_FrameWithLiveBehaviours(benchmark::State& state) {
  gf::Engine engine;
  for (int i = 0; i < state.range(0); ++i) gf::GameObject::create("Spinner")->addComponent<Spinner>();
  engine.runFrame();
  for (auto _ : state) engine.runFrame();
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameWithLiveBehaviours)->Arg(2000)->Unit(benchmark::kMicrosecond);

void BM_CreateAndDestroyObjects(benchmark::State& state) {
  gf::Engine engine;
  for (auto _ : state) {
    for (int i = 0; i < state.range(0); ++i) {
      gf::GameObject* go = gf::GameObject::create("Piece");
      go->addComponent<Spinner>();
      gf::destroy(go);
    }
    engine.runFrame();  // the destroys are served at the end of the frame
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_CreateAndDestroyObjects)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
