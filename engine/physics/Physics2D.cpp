#include "engine/physics/Physics2D.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"

namespace gf {

namespace {

bool hitTriggers = true;

Collider2D* colliderOf(const b2Fixture* f) {
  return reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(f)->GetUserData().pointer);
}

bool accepts(const b2Fixture* f, uint32_t mask) {
  Collider2D* c = colliderOf(f);
  if (!c || (f->IsSensor() && !hitTriggers)) return false;
  int layer = c->gameObject()->layer;
  return layer >= 0 && layer < 32 && ((mask >> layer) & 1u);
}

// Collects the colliders whose shapes pass `test`, once each, within `box`.
template <class Test>
std::vector<Collider2D*> query(const b2AABB& box, uint32_t mask, bool firstOnly, Test test) {
  struct Callback : b2QueryCallback {
    uint32_t mask;
    bool firstOnly;
    Test* test;
    std::vector<Collider2D*> found;
    bool ReportFixture(b2Fixture* f) override {
      if (!accepts(f, mask) || !(*test)(f)) return true;
      Collider2D* c = colliderOf(f);
      if (std::find(found.begin(), found.end(), c) == found.end()) found.push_back(c);
      return !firstOnly;
    }
  } cb;
  cb.mask = mask;
  cb.firstOnly = firstOnly;
  cb.test = &test;
  Physics2D::system().activeWorld().box2d().QueryAABB(&cb, box);
  return cb.found;
}

std::vector<Collider2D*> pointQuery(Vec2 p, uint32_t mask, bool firstOnly) {
  b2Vec2 q{p.x, p.y};
  b2AABB box{{p.x - 1e-4f, p.y - 1e-4f}, {p.x + 1e-4f, p.y + 1e-4f}};
  return query(box, mask, firstOnly, [q](b2Fixture* f) { return f->TestPoint(q); });
}

std::vector<Collider2D*> circleQuery(Vec2 c, float r, uint32_t mask, bool firstOnly) {
  b2CircleShape circle;
  circle.m_radius = r;
  b2Transform at;
  at.Set({c.x, c.y}, 0);
  b2AABB box{{c.x - r, c.y - r}, {c.x + r, c.y + r}};
  return query(box, mask, firstOnly, [&](b2Fixture* f) {
    for (int32 i = 0; i < f->GetShape()->GetChildCount(); ++i)
      if (b2TestOverlap(&circle, 0, f->GetShape(), i, at, f->GetBody()->GetTransform())) return true;
    return false;
  });
}

}  // namespace

PhysicsSystem& Physics2D::system() {
  if (PhysicsSystem* s = PhysicsSystem::current()) return *s;
  return *Engine::get().addSystem<PhysicsSystem>();
}

Vec2 Physics2D::gravity() { return system().gravity(); }
void Physics2D::setGravity(Vec2 g) { system().setGravity(g); }
void Physics2D::ignoreLayerCollision(int a, int b, bool ignore) { system().ignoreLayerCollision(a, b, ignore); }
bool Physics2D::getIgnoreLayerCollision(int a, int b) { return system().getIgnoreLayerCollision(a, b); }
bool Physics2D::queriesHitTriggers() { return hitTriggers; }
void Physics2D::setQueriesHitTriggers(bool on) { hitTriggers = on; }

Collider2D* Physics2D::overlapPoint(Vec2 point, uint32_t layerMask) {
  auto found = pointQuery(point, layerMask, true);
  return found.empty() ? nullptr : found.front();
}

std::vector<Collider2D*> Physics2D::overlapPointAll(Vec2 point, uint32_t layerMask) {
  return pointQuery(point, layerMask, false);
}

Collider2D* Physics2D::overlapCircle(Vec2 center, float radius, uint32_t layerMask) {
  auto found = circleQuery(center, radius, layerMask, true);
  return found.empty() ? nullptr : found.front();
}

std::vector<Collider2D*> Physics2D::overlapCircleAll(Vec2 center, float radius, uint32_t layerMask) {
  return circleQuery(center, radius, layerMask, false);
}

RaycastHit2D Physics2D::raycast(Vec2 origin, Vec2 direction, float distance, uint32_t layerMask) {
  RaycastHit2D hit;
  Vec2 dir = direction.normalized();
  if (dir.sqrLength() == 0) return hit;
  // Box2D needs a finite segment: cap at a length no level comes near.
  float length = std::min(distance, 1.0e4f);
  if (!(length > 0)) return hit;
  b2Vec2 p1{origin.x, origin.y}, p2{origin.x + dir.x * length, origin.y + dir.y * length};
  struct Callback : b2RayCastCallback {
    uint32_t mask;
    b2Fixture* best = nullptr;
    b2Vec2 point, normal;
    float fraction = 1;
    float ReportFixture(b2Fixture* f, const b2Vec2& p, const b2Vec2& n, float frac) override {
      if (!accepts(f, mask)) return -1;  // ignore and go on
      best = f;
      point = p;
      normal = n;
      fraction = frac;
      return frac;  // clip to the nearest so far
    }
  } cb;
  cb.mask = layerMask;
  system().activeWorld().box2d().RayCast(&cb, p1, p2);
  if (!cb.best) return hit;
  hit.collider = colliderOf(cb.best);
  hit.rigidbody = hit.collider->attachedRigidbody();
  hit.point = {cb.point.x, cb.point.y};
  hit.normal = {cb.normal.x, cb.normal.y};
  hit.fraction = cb.fraction;
  hit.distance = cb.fraction * length;
  return hit;
}

}  // namespace gf
