#pragma once
// A free physical object of a level (a crate, a loose plank, a ball-like weight): it remembers
// whether it has been grounded and, when it is ball-like, makes the ball's hit sounds.
#include "core/LevelPieces.h"
#include "engine/scene/Component.h"
#include "engine/serial/ComponentTypes.h"

namespace gf {
class Rigidbody2D;
}

namespace glassfall {

class MoveableObjectControl : public GroundedPiece {
 public:
  gf::Ref<gf::Rigidbody2D> rb;
  bool Ball = false;
  float MaxVelocity = 0;
  bool shouldPlaySound = false;

  void onEnable() override;
  void fixedUpdate() override;
  void onCollisionEnter2D(const gf::Collision2D& collision) override;

  static gf::ComponentType fieldTable();
};

}  // namespace glassfall
