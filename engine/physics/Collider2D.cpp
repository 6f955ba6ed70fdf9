#include "engine/physics/Collider2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <limits>

#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"

namespace gf {

namespace {
const PhysicsMaterial2D kDefaultMaterial{};
}

Collider2D::~Collider2D() {
  if (PhysicsSystem* s = PhysicsSystem::current(); s && registered_) s->colliderDisabled(this);
}

void Collider2D::onEnable() { Physics2D::system().colliderEnabled(this); }

void Collider2D::onDisable() {
  if (PhysicsSystem* s = PhysicsSystem::current(); s && registered_) s->colliderDisabled(this);
}

void Collider2D::shapeChanged() {
  if (PhysicsSystem* s = PhysicsSystem::current(); s && registered_) s->rebuild(this);
}

void Collider2D::setOffset(Vec2 o) {
  offset_ = o;
  shapeChanged();
}

void Collider2D::setIsTrigger(bool on) {
  if (trigger_ == on) return;
  trigger_ = on;
  for (b2Fixture* f : fixtures_) f->SetSensor(on);
}

void Collider2D::setSharedMaterial(PhysicsMaterial2DPtr m) {
  material_ = std::move(m);  // reaches the fixtures before the next step
}

void Collider2D::setDensity(float d) {
  density_ = d;
  for (b2Fixture* f : fixtures_) f->SetDensity(d);
  if (rigidbody_) rigidbody_->applyMassData();
}

const PhysicsMaterial2D& Collider2D::material() const {
  if (material_) return *material_;
  if (Rigidbody2D* rb = rigidbody_ ? rigidbody_ : attachedRigidbody(); rb && rb->sharedMaterial())
    return *rb->sharedMaterial();
  return kDefaultMaterial;
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
  if (rigidbody_) return rigidbody_;
  if (ownBody_ || !gameObject()) return nullptr;
  // Not attached yet: the body it will join.
  for (GameObject* g = gameObject(); g; g = g->parentObject())
    if (auto* rb = g->getComponent<Rigidbody2D>()) return rb;
  return nullptr;
}

Rect Collider2D::bounds() const {
  if (fixtures_.empty()) {
    Vec2 p = transform()->position().xy();
    return {p.x, p.y, 0, 0};
  }
  float lx = std::numeric_limits<float>::max(), ly = lx, hx = -lx, hy = -lx;
  for (b2Fixture* f : fixtures_) {
    const b2Transform& xf = f->GetBody()->GetTransform();
    for (int32 i = 0; i < f->GetShape()->GetChildCount(); ++i) {
      b2AABB box;
      f->GetShape()->ComputeAABB(&box, xf, i);
      lx = std::min(lx, box.lowerBound.x);
      ly = std::min(ly, box.lowerBound.y);
      hx = std::max(hx, box.upperBound.x);
      hy = std::max(hy, box.upperBound.y);
    }
  }
  return {lx, ly, hx - lx, hy - ly};
}

bool Collider2D::overlapPoint(Vec2 p) const {
  for (b2Fixture* f : fixtures_)
    if (f->TestPoint({p.x, p.y})) return true;
  return false;
}

bool Collider2D::isTouching(const Collider2D& other) const { return world_ && world_->touching(this, &other); }

bool Collider2D::isTouchingLayers(uint32_t layerMask) const {
  if (!world_) return false;
  bool found = false;
  world_->forEachTouching(this, [&](Collider2D* o) {
    int layer = o->gameObject()->layer;
    if (layer >= 0 && layer < 32 && ((layerMask >> layer) & 1u)) found = true;
  });
  return found;
}

}  // namespace gf
