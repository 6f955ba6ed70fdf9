#pragma once
// A platform that slides to and fro along one axis about where it starts, and may spin. It is
// stepped with the physics, so it moves the same whatever the frame rate.
#include "engine/scene/Component.h"
#include "engine/serial/ComponentTypes.h"

namespace gf {
class Rigidbody2D;
}

namespace glassfall {

class MovingPlatform : public gf::Behaviour {
 public:
  gf::Ref<gf::Rigidbody2D> rb;
  float direction = 0;
  float moveSpeed = 2;
  float distance = 2;
  bool moveHorizontal = false, moveVertical = false;
  bool rotate = false, rotateClockWise = false;
  float rotationSpeed = 0;  // degrees per second
  float originX = 0, originY = 0;

  void start() override;
  void fixedUpdate() override;

  static gf::ComponentType fieldTable();
};

}  // namespace glassfall
