/*
 * Reduces the running engine's active level to one 64-bit number. Each value is folded into a
 * single running hash in a fixed order: clock, next random number, physics bodies, then the
 * level's objects. Since every step builds on the hash before it, two digests compare only if both
 * walk bodies and objects in the same order.
 */
#include "solver/StateDigest.h"

#include <box2d/box2d.h>

#include <random>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace glassfall {

namespace {

// FNV-1a over the bytes of what it is given.
class Digest {
 public:
  void bytes(const void* data, size_t n) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < n; ++i) {
      h_ ^= p[i];
      h_ *= 0x100000001b3ull;
    }
  }
  // The raw bits are hashed, so 0.0f and -0.0f count as different. Integers must be cast to
  // uint64_t by the caller: a plain int would be ambiguous between the three overloads.
  void number(float v) { bytes(&v, sizeof v); }
  void number(double v) { bytes(&v, sizeof v); }
  void number(uint64_t v) { bytes(&v, sizeof v); }
  void vec(const b2Vec2& v) {
    number(v.x);
    number(v.y);
  }
  void text(const std::string& s) {
    // The length goes in first, so that "ab" then "c" cannot hash like "a" then "bc".
    number(uint64_t(s.size()));
    bytes(s.data(), s.size());
  }
  uint64_t value() const { return h_; }

 private:
  uint64_t h_ = 0xcbf29ce484222325ull;
};

}  // namespace

uint64_t levelStateDigest() {
  Digest d;
  gf::Engine& engine = gf::Engine::get();
  d.number(engine.time().time);
  d.number(uint64_t(engine.time().frameCount));
  d.number(engine.time().fixedTime);
  // The next random number, from a copy: the generator itself is left as it is.
  std::mt19937_64 copy = gf::Random::generator();
  d.number(uint64_t(copy()));

  gf::Scene* level = &engine.scenes().activeScene();
  if (gf::PhysicsSystem* physics = gf::PhysicsSystem::current())
    if (gf::PhysicsWorld* world = physics->findWorld(level))
      for (const b2Body* b = world->box2d().GetBodyList(); b; b = b->GetNext()) {
        d.vec(b->GetPosition());
        d.number(b->GetAngle());
        d.vec(b->GetLinearVelocity());
        d.number(b->GetAngularVelocity());
        // Three facts in one number: enabled in bit 0, awake in bit 1, the type from bit 2 up. A
        // dynamic body (type 2), awake and enabled, gives 8 + 2 + 1 = 11.
        d.number(uint64_t(b->GetType()) << 2 | uint64_t(b->IsAwake()) << 1 | uint64_t(b->IsEnabled()));
      }

  for (const gf::GameObject* go : engine.objects()) {
    if (!go || go->scene() != level) continue;
    const gf::Transform& t = go->transform();
    d.text(go->name);
    gf::Vec3 p = t.localPosition(), s = t.localScale();
    for (float v : {p.x, p.y, p.z, t.localRotation(), s.x, s.y, s.z}) d.number(v);
    d.number(uint64_t(go->activeSelf()) << 1 | uint64_t(go->isDestroyPending()));
  }
  return d.value();
}

}  // namespace glassfall
