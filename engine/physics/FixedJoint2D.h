#pragma once
// Holds two bodies in their relative pose; a frequency above 0 makes the hold springy.
#include "engine/physics/Joint2D.h"

namespace gf {

class FixedJoint2D : public AnchoredJoint2D {
 public:
  float frequency() const { return frequency_; }
  void setFrequency(float hz);
  float dampingRatio() const { return damping_; }
  void setDampingRatio(float r);

 protected:
  b2Joint* create(b2World& world, b2Body* own, b2Body* other) override;

 private:
  float frequency_ = 0;
  float damping_ = 0;
};

}  // namespace gf
