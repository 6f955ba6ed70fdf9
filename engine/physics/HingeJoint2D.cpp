#include "engine/physics/HingeJoint2D.h"

#include <box2d/box2d.h>

#include <algorithm>

namespace gf {

namespace {
b2RevoluteJoint* revolute(b2Joint* j) { return static_cast<b2RevoluteJoint*>(j); }
}  // namespace

b2Joint* HingeJoint2D::create(b2World& world, b2Body* own, b2Body* other) {
  Vec2 lo, lc;
  anchors(own, other, lo, lc);
  b2RevoluteJointDef d;
  d.bodyA = other;  // angles read as the own body relative to the connected one
  d.bodyB = own;
  d.localAnchorA = {lc.x, lc.y};
  d.localAnchorB = {lo.x, lo.y};
  d.referenceAngle = own->GetAngle() - other->GetAngle();
  d.collideConnected = enableCollision();
  referenceAngle_ = d.referenceAngle * kRad2Deg;
  b2Joint* j = world.CreateJoint(&d);
  applyLimitsAndMotor(j);
  return j;
}

void HingeJoint2D::applyLimitsAndMotor(b2Joint* j) {
  if (!j) return;
  auto* r = revolute(j);
  float lo = std::min(limits_.min, limits_.max) * kDeg2Rad, hi = std::max(limits_.min, limits_.max) * kDeg2Rad;
  r->SetLimits(lo, hi);
  r->EnableLimit(useLimits_);
  r->SetMotorSpeed(motor_.motorSpeed * kDeg2Rad);
  r->SetMaxMotorTorque(motor_.maxMotorTorque);
  r->EnableMotor(useMotor_);
  j->GetBodyA()->SetAwake(true);
  j->GetBodyB()->SetAwake(true);
}

void HingeJoint2D::setUseLimits(bool on) {
  useLimits_ = on;
  applyLimitsAndMotor(box2dJoint());
}

void HingeJoint2D::setLimits(JointAngleLimits2D l) {
  limits_ = l;
  applyLimitsAndMotor(box2dJoint());
}

void HingeJoint2D::setUseMotor(bool on) {
  useMotor_ = on;
  applyLimitsAndMotor(box2dJoint());
}

void HingeJoint2D::setMotor(JointMotor2D m) {
  motor_ = m;
  applyLimitsAndMotor(box2dJoint());
}

float HingeJoint2D::jointAngle() const {
  return box2dJoint() ? revolute(box2dJoint())->GetJointAngle() * kRad2Deg : 0.0f;
}

float HingeJoint2D::jointSpeed() const {
  return box2dJoint() ? revolute(box2dJoint())->GetJointSpeed() * kRad2Deg : 0.0f;
}

}  // namespace gf
