#pragma once
// A pin: the bodies turn freely about a shared point, optionally within limits and driven by a
// motor. Angles are the own body's rotation relative to the connected one, in degrees, counted
// from the pose at which the joint was built.
#include "engine/physics/Joint2D.h"

namespace gf {

struct JointAngleLimits2D {
  float min = 0;  // degrees
  float max = 0;
};

struct JointMotor2D {
  float motorSpeed = 0;  // degrees per second
  float maxMotorTorque = 10000;
};

class HingeJoint2D : public AnchoredJoint2D {
 public:
  bool useLimits() const { return useLimits_; }
  void setUseLimits(bool on);
  JointAngleLimits2D limits() const { return limits_; }
  void setLimits(JointAngleLimits2D l);
  bool useMotor() const { return useMotor_; }
  void setUseMotor(bool on);
  JointMotor2D motor() const { return motor_; }
  void setMotor(JointMotor2D m);

  float jointAngle() const;  // degrees
  float jointSpeed() const;  // degrees per second
  float referenceAngle() const { return referenceAngle_; }

 protected:
  b2Joint* create(b2World& world, b2Body* own, b2Body* other) override;

 private:
  void applyLimitsAndMotor(b2Joint* j);
  bool useLimits_ = false;
  JointAngleLimits2D limits_;
  bool useMotor_ = false;
  JointMotor2D motor_;
  float referenceAngle_ = 0;
};

}  // namespace gf
