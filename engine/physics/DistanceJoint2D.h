#pragma once
// Keeps the anchors at a distance; with maxDistanceOnly it is a rope that goes slack when shorter.
#include "engine/physics/Joint2D.h"

namespace gf {

class DistanceJoint2D : public AnchoredJoint2D {
 public:
  float distance() const { return distance_; }
  void setDistance(float d);
  // When set, the distance is measured between the anchors as the joint is built.
  bool autoConfigureDistance() const { return autoDistance_; }
  void setAutoConfigureDistance(bool on);
  bool maxDistanceOnly() const { return maxOnly_; }
  void setMaxDistanceOnly(bool on);

 protected:
  b2Joint* create(b2World& world, b2Body* own, b2Body* other) override;

 private:
  float distance_ = 1;
  bool autoDistance_ = true;
  bool maxOnly_ = false;
};

}  // namespace gf
