#pragma once
// A platform that starts sliding when a ball lands on it and stops for good at `destination`
// (a world x, or y for a vertical one). A ball riding a horizontal one grips it (its material is
// swapped for `frictionMaterial`) and gets its own `BallMaterial` back when it leaves.
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/scene/Component.h"
#include "engine/serial/ComponentTypes.h"

namespace gf {
class Rigidbody2D;
}

namespace glassfall {

class CollisionMoveObjectControl : public gf::Behaviour {
 public:
  float speed = 0.8f;
  bool Vertical = false, Horizontal = false;
  float destination = 0;
  bool move = false;
  bool moveFinished = false;
  gf::Ref<gf::Rigidbody2D> rb;
  gf::PhysicsMaterial2DPtr frictionMaterial, BallMaterial;

  void start() override;
  void fixedUpdate() override;
  void onCollisionEnter2D(const gf::Collision2D& collision) override;
  void onCollisionStay2D(const gf::Collision2D& collision) override;
  void onCollisionExit2D(const gf::Collision2D& collision) override;
  bool wantsStayMessages() const override { return true; }

  static gf::ComponentType fieldTable();

 private:
  void giveBack(const gf::Collision2D& collision);
};

}  // namespace glassfall
