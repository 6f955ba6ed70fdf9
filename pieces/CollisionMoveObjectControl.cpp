#include "pieces/CollisionMoveObjectControl.h"

#include "engine/physics/Collision2D.h"
#include "engine/physics/PhysicsComponentTypes.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"

namespace glassfall {

namespace {
bool isBall(const gf::Collision2D& c) { return c.gameObject && c.gameObject->compareTag("Ball"); }
}  // namespace

void CollisionMoveObjectControl::start() { rb = getComponent<gf::Rigidbody2D>(); }

void CollisionMoveObjectControl::fixedUpdate() {
  if (!move || moveFinished || !rb) return;
  gf::Vec2 p = rb->position();
  float along = Horizontal ? p.x : p.y;
  // Done once the destination is reached in the direction of travel (a platform that does not
  // travel is done at once).
  if ((speed >= 0 && along >= destination) || (speed <= 0 && along <= destination)) {
    speed = 0;
    moveFinished = true;
  }
  rb->setVelocity(Horizontal ? gf::Vec2{speed, 0} : gf::Vec2{0, speed});
}

void CollisionMoveObjectControl::onCollisionEnter2D(const gf::Collision2D& collision) {
  if (!isBall(collision) || moveFinished) return;
  move = true;
  if (Horizontal && frictionMaterial && collision.rigidbody) collision.rigidbody->setSharedMaterial(frictionMaterial);
}

void CollisionMoveObjectControl::onCollisionStay2D(const gf::Collision2D& collision) {
  if (isBall(collision) && Horizontal && moveFinished) giveBack(collision);
}

void CollisionMoveObjectControl::onCollisionExit2D(const gf::Collision2D& collision) {
  if (isBall(collision) && Horizontal) giveBack(collision);
}

void CollisionMoveObjectControl::giveBack(const gf::Collision2D& collision) {
  move = true;
  if (BallMaterial && collision.rigidbody) collision.rigidbody->setSharedMaterial(BallMaterial);
}

gf::ComponentType CollisionMoveObjectControl::fieldTable() {
  using nlohmann::json;
  return gf::ComponentTypeBuilder<CollisionMoveObjectControl>("CollisionMoveObjectControl")
      .field("speed", &CollisionMoveObjectControl::speed)
      .field("Vertical", &CollisionMoveObjectControl::Vertical)
      .field("Horizontal", &CollisionMoveObjectControl::Horizontal)
      .field("destination", &CollisionMoveObjectControl::destination)
      .custom("frictionMaterial", gf::FieldType::Object,
              [](CollisionMoveObjectControl& c, const json& v, const gf::FieldContext& ctx) {
                c.frictionMaterial = gf::materialFromJson(v, ctx);
              })
      .custom("BallMaterial", gf::FieldType::Object,
              [](CollisionMoveObjectControl& c, const json& v, const gf::FieldContext& ctx) {
                c.BallMaterial = gf::materialFromJson(v, ctx);
              })
      .build();
}

}  // namespace glassfall
