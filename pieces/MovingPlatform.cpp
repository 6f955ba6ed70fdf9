#include "pieces/MovingPlatform.h"

#include "engine/core/Engine.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace glassfall {

void MovingPlatform::start() {
  rb = getComponent<gf::Rigidbody2D>();
  gf::Vec3 p = transform()->position();
  originX = p.x;
  originY = p.y;
  direction = -moveSpeed;  // first towards the negative side
}

void MovingPlatform::fixedUpdate() {
  if (moveHorizontal) moveVertical = false;  // horizontal wins
  gf::Vec2 p = rb ? rb->position() : transform()->position().xy();
  auto turn = [this](float offset) {  // offset: origin - position
    if (offset > distance)
      direction = moveSpeed;
    else if (offset < -distance)
      direction = -moveSpeed;
  };
  if (moveHorizontal)
    turn(originX - p.x);
  else if (moveVertical)
    turn(originY - p.y);

  if (rotate) {
    float w = rotateClockWise ? -rotationSpeed : rotationSpeed;
    if (rb && rb->bodyType() != gf::RigidbodyType2D::Static)
      rb->setAngularVelocity(w);
    else
      transform()->setLocalRotation(transform()->localRotation() + w * gf::Engine::get().time().fixedDeltaTime);
  }
  if (rb && (moveHorizontal || moveVertical))
    rb->setVelocity(moveHorizontal ? gf::Vec2{direction, 0} : gf::Vec2{0, direction});
}

gf::ComponentType MovingPlatform::fieldTable() {
  return gf::ComponentTypeBuilder<MovingPlatform>("MovingPlatform")
      .field("moveSpeed", &MovingPlatform::moveSpeed)
      .field("distance", &MovingPlatform::distance)
      .field("moveHorizontal", &MovingPlatform::moveHorizontal)
      .field("moveVertical", &MovingPlatform::moveVertical)
      .field("rotate", &MovingPlatform::rotate)
      .field("rotateClockWise", &MovingPlatform::rotateClockWise)
      .field("rotationSpeed", &MovingPlatform::rotationSpeed)
      .build();
}

}  // namespace glassfall
