#include "engine/physics/Joint2D.h"

#include <box2d/box2d.h>

#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace gf {

Joint2D::~Joint2D() {
  if (PhysicsSystem* s = PhysicsSystem::current(); s && slot_ >= 0) s->jointDisabled(this);
}

void Joint2D::onEnable() { Physics2D::system().jointEnabled(this); }

void Joint2D::onDisable() {
  if (PhysicsSystem* s = PhysicsSystem::current()) s->jointDisabled(this);
}

void Joint2D::rebuild() {
  PhysicsSystem* s = PhysicsSystem::current();
  if (!s || slot_ < 0) return;
  s->destroyJoint(this);
  s->jointsDirty_ = true;  // built before the next step, with fresh poses
}

Rigidbody2D* Joint2D::connectedBody() const { return connected_.get(); }

void Joint2D::setConnectedBody(Rigidbody2D* body) {
  connected_ = Ref<Rigidbody2D>(body);
  rebuild();
}

void Joint2D::setEnableCollision(bool on) {
  collide_ = on;
  rebuild();
}

Rigidbody2D* Joint2D::attachedRigidbody() const { return getComponent<Rigidbody2D>(); }

Vec2 Joint2D::reactionForce() const {
  if (!joint_) return {};
  b2Vec2 f = joint_->GetReactionForce(1.0f / Time::fixedDeltaTime());
  return {f.x, f.y};
}

float Joint2D::reactionTorque() const {
  return joint_ ? joint_->GetReactionTorque(1.0f / Time::fixedDeltaTime()) : 0.0f;
}

// ---- anchors -----------------------------------------------------------------------------------

void AnchoredJoint2D::setAnchor(Vec2 a) {
  anchor_ = a;
  rebuild();
}

void AnchoredJoint2D::setConnectedAnchor(Vec2 a) {
  connectedAnchor_ = a;
  autoConnected_ = false;
  rebuild();
}

void AnchoredJoint2D::setAutoConfigureConnectedAnchor(bool on) {
  autoConnected_ = on;
  rebuild();
}

Vec2 AnchoredJoint2D::worldAnchor() const { return transform()->transformPoint(anchor_); }

Vec2 AnchoredJoint2D::worldConnectedAnchor() const {
  Rigidbody2D* cb = connectedBody();
  return cb ? cb->transform()->transformPoint(connectedAnchor_) : connectedAnchor_;
}

void AnchoredJoint2D::anchors(b2Body* own, b2Body* other, Vec2& localOwn, Vec2& localOther) {
  Vec2 w = worldAnchor();
  b2Vec2 lo = own->GetLocalPoint({w.x, w.y});
  localOwn = {lo.x, lo.y};
  Rigidbody2D* cb = connectedBody();
  if (autoConnected_) {
    // The connected anchor starts under the own one, in the connected object's local space.
    connectedAnchor_ = cb ? cb->transform()->inverseTransformPoint(w) : w;
  }
  Vec2 cw = worldConnectedAnchor();
  b2Vec2 lc = other->GetLocalPoint({cw.x, cw.y});
  localOther = {lc.x, lc.y};
}

}  // namespace gf
