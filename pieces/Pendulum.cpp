#include "pieces/Pendulum.h"

#include <cmath>

#include "engine/physics/Rigidbody2D.h"

namespace glassfall {

void Pendulum::start() { rb = getComponent<gf::Rigidbody2D>(); }

// Stepped with the physics rather than per frame, so the swing is the same at any frame rate.
void Pendulum::fixedUpdate() {
  if (!rb) return;
  float angle = std::remainder(rb->rotation(), 360.0f);  // -180..180
  float w = rb->angularVelocity();
  if (angle > 0 && angle < RightPushRange && w > 0 && w < velocityThreshold)
    rb->setAngularVelocity(velocityThreshold);
  else if (angle < 0 && angle > LeftPushRange && w < 0 && w > -velocityThreshold)
    rb->setAngularVelocity(-velocityThreshold);
}

gf::ComponentType Pendulum::fieldTable() {
  return gf::ComponentTypeBuilder<Pendulum>("Pendulum")
      .field("LeftPushRange", &Pendulum::LeftPushRange)
      .field("RightPushRange", &Pendulum::RightPushRange)
      .field("velocityThreshold", &Pendulum::velocityThreshold)
      .build();
}

}  // namespace glassfall
