#include "pieces/MoveableObjectControl.h"

#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "pieces/ContactRules.h"

namespace glassfall {

void MoveableObjectControl::onEnable() { rb = getComponent<gf::Rigidbody2D>(); }

void MoveableObjectControl::fixedUpdate() {
  if (!Ball || !rb) return;
  rememberFallSpeed(rb->velocity().y, MaxVelocity, shouldPlaySound);
}

void MoveableObjectControl::onCollisionEnter2D(const gf::Collision2D& collision) {
  gf::GameObject* other = collision.gameObject;
  if (!other) return;
  if (Ball) playHitSound(*other, HitSoundOf::FreeObject, MaxVelocity, shouldPlaySound);
  if (groundsOnContact(*other)) Grounded = true;
}

gf::ComponentType MoveableObjectControl::fieldTable() {
  return gf::ComponentTypeBuilder<MoveableObjectControl>("MoveableObjectControl")
      .field("Ball", &MoveableObjectControl::Ball)
      .build();
}

}  // namespace glassfall
