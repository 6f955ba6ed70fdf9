// Physics cost: a level-like world (5 glasses, 125 wine particles, 5 balls) stepped for one
// simulated second, and the engine's fixed step against a bare Box2D step of the same bodies.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"

using namespace gf;

namespace {

GameObject* staticBox(Vec2 at, Vec2 size, float degrees = 0) {
  GameObject* go = GameObject::create("Platform");
  go->transform().setPosition({at});
  go->transform().setRotation(degrees);
  go->addComponent<BoxCollider2D>()->setSize(size);
  return go;
}

// A glass: one body, a base and two walls as child colliders, with its wine inside.
void glassWithWine(Vec2 at) {
  GameObject* glass = GameObject::create("WineGlass");
  glass->transform().setPosition({at});
  glass->addComponent<Rigidbody2D>()->setMass(2);
  auto part = [&](Vec2 local, Vec2 size) {
    GameObject* p = GameObject::create("Part", &glass->transform());
    p->transform().setLocalPosition({local});
    p->addComponent<BoxCollider2D>()->setSize(size);
  };
  part({0, -0.4f}, {0.6f, 0.06f});
  part({-0.3f, 0}, {0.06f, 0.8f});
  part({0.3f, 0}, {0.06f, 0.8f});
  for (int i = 0; i < 25; ++i) {
    GameObject* drop = GameObject::create("LiquidCircle");
    drop->layer = 4;
    drop->transform().setPosition({at.x - 0.2f + 0.1f * static_cast<float>(i % 5), at.y - 0.3f + 0.1f * static_cast<float>(i / 5)});
    auto* rb = drop->addComponent<Rigidbody2D>();
    rb->setMass(0.01f);
    drop->addComponent<CircleCollider2D>()->setRadius(0.045f);
  }
}

void buildLevel() {
  staticBox({0, -4.5f}, {6, 0.5f});                    // ground
  staticBox({-3.2f, 0}, {0.3f, 10});                   // walls
  staticBox({3.2f, 0}, {0.3f, 10});
  for (int i = 0; i < 5; ++i) {
    float x = -2.4f + 1.2f * static_cast<float>(i);
    staticBox({x, -1.5f + 0.4f * static_cast<float>(i % 2)}, {1.0f, 0.15f}, i % 2 ? 8.0f : -8.0f);
    glassWithWine({x, -0.9f + 0.4f * static_cast<float>(i % 2)});
    GameObject* ball = GameObject::create("Ball");
    ball->transform().setPosition({x + 0.15f, 3.5f});
    ball->addComponent<Rigidbody2D>();
    ball->addComponent<CircleCollider2D>()->setRadius(0.22f);
  }
}

void BM_PhysicsLevelSecond(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto engine = std::make_unique<Engine>();
    Physics2D::system();
    buildLevel();
    state.ResumeTiming();
    for (int i = 0; i < 50; ++i) Physics2D::system().step(0.02f);
    state.PauseTiming();
    engine.reset();
    state.ResumeTiming();
  }
  // One simulated second per iteration.
  state.counters["sim_s_per_wall_s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PhysicsLevelSecond)->Unit(benchmark::kMillisecond);

// 200 dynamic bodies dropped onto 10 platforms, built once through the engine and once bare.
constexpr int kBodies = 200;
Vec2 bodyPlace(int i) { return {-4.5f + 0.45f * static_cast<float>(i % 20), -3.0f + 0.6f * static_cast<float>(i / 20) + 0.3f}; }
Vec2 platformPlace(int k) { return {0, -3.0f + 0.6f * static_cast<float>(k)}; }

void buildEngineWorld() {
  for (int k = 0; k < 10; ++k) staticBox(platformPlace(k), {9.5f, 0.1f});
  for (int i = 0; i < kBodies; ++i) {
    GameObject* go = GameObject::create("Body");
    go->transform().setPosition({bodyPlace(i)});
    go->addComponent<Rigidbody2D>();
    if (i % 2) go->addComponent<CircleCollider2D>()->setRadius(0.15f);
    else go->addComponent<BoxCollider2D>()->setSize({0.3f, 0.3f});
  }
}

std::unique_ptr<b2World> buildRawWorld() {
  auto w = std::make_unique<b2World>(b2Vec2(0, -9.81f));
  for (int k = 0; k < 10; ++k) {
    b2BodyDef d;
    d.position = {platformPlace(k).x, platformPlace(k).y};
    b2PolygonShape s;
    s.SetAsBox(9.5f / 2, 0.05f);
    w->CreateBody(&d)->CreateFixture(&s, 0);
  }
  for (int i = 0; i < kBodies; ++i) {
    b2BodyDef d;
    d.type = b2_dynamicBody;
    d.position = {bodyPlace(i).x, bodyPlace(i).y};
    d.angularDamping = 0.05f;
    b2Body* b = w->CreateBody(&d);
    b2FixtureDef f;
    f.friction = 0.4f;
    b2CircleShape c;
    c.m_radius = 0.15f;
    b2PolygonShape box;
    box.SetAsBox(0.15f, 0.15f);
    f.shape = i % 2 ? static_cast<b2Shape*>(&c) : &box;
    f.density = 1;
    b->CreateFixture(&f);
    b2MassData md;
    b->GetMassData(&md);
    md.I *= 1.0f / md.mass;
    md.mass = 1;
    b->SetMassData(&md);
  }
  return w;
}

void BM_PhysicsStepEngineVsRaw(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  double engineSeconds = 0, rawSeconds = 0;
  long steps = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto engine = std::make_unique<Engine>();
    Physics2D::system();
    buildEngineWorld();
    auto raw = buildRawWorld();
    state.ResumeTiming();
    // One simulated second each: the drop, the landings, the settling.
    for (int i = 0; i < 50; ++i) {
      auto t0 = Clock::now();
      Physics2D::system().step(0.02f);
      auto t1 = Clock::now();
      raw->Step(0.02f, 8, 3);
      auto t2 = Clock::now();
      engineSeconds += std::chrono::duration<double>(t1 - t0).count();
      rawSeconds += std::chrono::duration<double>(t2 - t1).count();
      ++steps;
    }
    state.PauseTiming();
    raw.reset();
    engine.reset();
    state.ResumeTiming();
  }
  state.counters["engine_step_us"] = engineSeconds / static_cast<double>(steps) * 1e6;
  state.counters["raw_step_us"] = rawSeconds / static_cast<double>(steps) * 1e6;
  state.counters["ratio"] = rawSeconds > 0 ? engineSeconds / rawSeconds : 0;
}
BENCHMARK(BM_PhysicsStepEngineVsRaw)->Unit(benchmark::kMillisecond);

}  // namespace
