// Physics cost: a level-like world (5 glasses, 125 wine particles, 5 balls) stepped for one
// simulated second, and the engine's fixed step against a bare Box2D step of the same bodies.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <time.h>

#include <memory>
#include <vector>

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
    drop->transform().setPosition(
        {at.x - 0.2f + 0.1f * static_cast<float>(i % 5), at.y - 0.3f + 0.1f * static_cast<float>(i / 5)});
    auto* rb = drop->addComponent<Rigidbody2D>();
    rb->setMass(0.01f);
    drop->addComponent<CircleCollider2D>()->setRadius(0.045f);
  }
}

void buildLevel() {
  staticBox({0, -4.5f}, {6, 0.5f});   // ground
  staticBox({-3.2f, 0}, {0.3f, 10});  // walls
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
  state.counters["sim_s_per_wall_s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PhysicsLevelSecond)->Unit(benchmark::kMillisecond);

// 200 dynamic bodies dropped onto 10 platforms, built once through the engine and once bare. The
// bare world is built as the engine builds its bodies (boxes from four corners, the default
// friction 0.4, mass 1 with the shape's inertia scaled to it), so the two are one simulation and
// the difference is the engine's own work; the run checks that they end in the same poses.
constexpr int kBodies = 200;
constexpr float kFriction = 0.4f;
Vec2 bodyPlace(int i) {
  return {-4.5f + 0.45f * static_cast<float>(i % 20), -3.0f + 0.6f * static_cast<float>(i / 20) + 0.3f};
}
Vec2 platformPlace(int k) { return {0, -3.0f + 0.6f * static_cast<float>(k)}; }

std::vector<Rigidbody2D*> buildEngineWorld() {
  for (int k = 0; k < 10; ++k) staticBox(platformPlace(k), {9.5f, 0.1f});
  std::vector<Rigidbody2D*> bodies;
  for (int i = 0; i < kBodies; ++i) {
    GameObject* go = GameObject::create("Body");
    go->transform().setPosition({bodyPlace(i)});
    bodies.push_back(go->addComponent<Rigidbody2D>());
    if (i % 2)
      go->addComponent<CircleCollider2D>()->setRadius(0.15f);
    else
      go->addComponent<BoxCollider2D>()->setSize({0.3f, 0.3f});
  }
  return bodies;
}

b2PolygonShape boxFromCorners(float hx, float hy) {
  const b2Vec2 corners[4] = {{-hx, -hy}, {hx, -hy}, {hx, hy}, {-hx, hy}};
  b2PolygonShape s;
  s.Set(corners, 4);
  return s;
}

struct RawWorld {
  std::unique_ptr<b2World> world;
  std::vector<b2Body*> bodies;
};

RawWorld buildRawWorld() {
  RawWorld raw{std::make_unique<b2World>(b2Vec2(0, -9.81f)), {}};
  for (int k = 0; k < 10; ++k) {
    b2BodyDef d;
    d.position = {platformPlace(k).x, platformPlace(k).y};
    b2PolygonShape s = boxFromCorners(9.5f / 2, 0.05f);
    b2FixtureDef f;
    f.shape = &s;
    f.friction = kFriction;
    f.density = 1;
    raw.world->CreateBody(&d)->CreateFixture(&f);
  }
  for (int i = 0; i < kBodies; ++i) {
    b2BodyDef d;
    d.type = b2_dynamicBody;
    d.position = {bodyPlace(i).x, bodyPlace(i).y};
    d.angularDamping = 0.05f;
    b2Body* b = raw.world->CreateBody(&d);
    b2FixtureDef f;
    f.friction = kFriction;
    b2CircleShape c;
    c.m_radius = 0.15f;
    b2PolygonShape box = boxFromCorners(0.15f, 0.15f);
    f.shape = i % 2 ? static_cast<b2Shape*>(&c) : &box;
    f.density = 1;
    b->CreateFixture(&f);
    b2MassData md;
    b->GetMassData(&md);
    float arm = b2Dot(md.center, md.center);
    md.I = (md.I - md.mass * arm) * (1.0f / md.mass) + arm;
    md.mass = 1;
    b->SetMassData(&md);
    raw.bodies.push_back(b);
  }
  return raw;
}

// The CPU time of this thread: on a shared machine a step the scheduler interrupts would
// otherwise count the time other programs ran.
double threadSeconds() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

bool samePoses(const std::vector<Rigidbody2D*>& engineBodies, const std::vector<b2Body*>& rawBodies) {
  for (size_t i = 0; i < engineBodies.size(); ++i) {
    Vec2 p = engineBodies[i]->position();
    b2Vec2 q = rawBodies[i]->GetPosition();
    if (p.x != q.x || p.y != q.y || engineBodies[i]->rotation() != rawBodies[i]->GetAngle() * kRad2Deg) return false;
  }
  return true;
}

void BM_PhysicsStepEngineVsRaw(benchmark::State& state) {
  double engineSeconds = 0, rawSeconds = 0;
  long steps = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto engine = std::make_unique<Engine>();
    Physics2D::system();
    std::vector<Rigidbody2D*> engineBodies = buildEngineWorld();
    RawWorld raw = buildRawWorld();
    state.ResumeTiming();
    // One simulated second each: the drop, the landings, the settling.
    for (int i = 0; i < 50; ++i) {
      double t0 = threadSeconds();
      Physics2D::system().step(0.02f);
      double t1 = threadSeconds();
      raw.world->Step(0.02f, 8, 3);
      double t2 = threadSeconds();
      engineSeconds += t1 - t0;
      rawSeconds += t2 - t1;
      ++steps;
    }
    state.PauseTiming();
    if (!samePoses(engineBodies, raw.bodies)) {
      state.SkipWithError("the engine's world and the bare one no longer simulate the same bodies");
      break;
    }
    raw.world.reset();
    engine.reset();
    state.ResumeTiming();
  }
  state.counters["engine_step_us"] = engineSeconds / static_cast<double>(steps) * 1e6;
  state.counters["raw_step_us"] = rawSeconds / static_cast<double>(steps) * 1e6;
  state.counters["ratio"] = rawSeconds > 0 ? engineSeconds / rawSeconds : 0;
}
BENCHMARK(BM_PhysicsStepEngineVsRaw)->Unit(benchmark::kMillisecond);

}  // namespace
