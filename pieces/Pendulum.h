#pragma once
// A body swinging on a hinge that drives itself: while it swings inside its push range it never
// goes slower than `velocityThreshold`, so it never loses its swing. Rotation 0 hangs straight
// down; right is positive.
#include "engine/scene/Component.h"
#include "engine/serial/ComponentTypes.h"

namespace gf {
class Rigidbody2D;
}

namespace glassfall {

class Pendulum : public gf::Behaviour {
 public:
  gf::Ref<gf::Rigidbody2D> rb;
  float LeftPushRange = -30, RightPushRange = 30;  // degrees
  float velocityThreshold = 60;                    // degrees per second

  void start() override;
  void fixedUpdate() override;

  static gf::ComponentType fieldTable();
};

}  // namespace glassfall
