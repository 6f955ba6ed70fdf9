#include "engine/physics/DistanceJoint2D.h"

#include <box2d/box2d.h>

namespace gf {

void DistanceJoint2D::setDistance(float d) {
  distance_ = d;
  autoDistance_ = false;
  rebuild();
}

void DistanceJoint2D::setAutoConfigureDistance(bool on) {
  autoDistance_ = on;
  rebuild();
}

void DistanceJoint2D::setMaxDistanceOnly(bool on) {
  maxOnly_ = on;
  rebuild();
}

b2Joint* DistanceJoint2D::create(b2World& world, b2Body* own, b2Body* other) {
  Vec2 lo, lc;
  anchors(own, other, lo, lc);
  b2DistanceJointDef d;
  d.bodyA = other;
  d.bodyB = own;
  d.localAnchorA = {lc.x, lc.y};
  d.localAnchorB = {lo.x, lo.y};
  d.collideConnected = enableCollision();
  if (autoDistance_) {
    b2Vec2 gap = own->GetWorldPoint(d.localAnchorB) - other->GetWorldPoint(d.localAnchorA);
    distance_ = gap.Length();
  }
  float len = distance_ > b2_linearSlop ? distance_ : b2_linearSlop;
  d.length = len;
  d.minLength = maxOnly_ ? b2_linearSlop : len;  // slack below the length: a rope
  d.maxLength = len;
  d.stiffness = 0;
  d.damping = 0;
  return world.CreateJoint(&d);
}

}  // namespace gf
