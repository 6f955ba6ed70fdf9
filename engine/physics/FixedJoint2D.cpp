#include "engine/physics/FixedJoint2D.h"

#include <box2d/box2d.h>

namespace gf {

void FixedJoint2D::setFrequency(float hz) {
  frequency_ = hz < 0 ? 0 : hz;
  rebuild();
}

void FixedJoint2D::setDampingRatio(float r) {
  damping_ = r < 0 ? 0 : r;
  rebuild();
}

b2Joint* FixedJoint2D::create(b2World& world, b2Body* own, b2Body* other) {
  Vec2 lo, lc;
  anchors(own, other, lo, lc);
  b2WeldJointDef d;
  d.bodyA = other;
  d.bodyB = own;
  d.localAnchorA = {lc.x, lc.y};
  d.localAnchorB = {lo.x, lo.y};
  d.referenceAngle = own->GetAngle() - other->GetAngle();
  d.collideConnected = enableCollision();
  if (frequency_ > 0) b2AngularStiffness(d.stiffness, d.damping, frequency_, damping_, other, own);
  return world.CreateJoint(&d);
}

}  // namespace gf
