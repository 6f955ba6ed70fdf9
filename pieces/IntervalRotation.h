#pragma once
// A stepwise rotator: every `gap` seconds it turns by `angleToAdd` degrees over half a second,
// for ever. The turn is stepped with the physics (a kinematic body sweeps what it meets), so it
// is the same at any frame rate.
#include "engine/scene/Component.h"
#include "engine/serial/ComponentTypes.h"

namespace gf {
class Rigidbody2D;
}

namespace glassfall {

class IntervalRotation : public gf::Behaviour {
 public:
  float gap = 1;          // seconds between turns
  float angleToAdd = 90;  // degrees per turn
  gf::Ref<gf::Rigidbody2D> rb;
  float currentRotation = 0;

  static constexpr float kTurnSeconds = 0.5f;

  void start() override;
  void fixedUpdate() override;
  // Starts the next turn.
  void RotateInGap();

  static gf::ComponentType fieldTable();

 private:
  void turnTo(float degrees);
  float clock_ = 0;  // seconds into the current wait or turn
  bool turning_ = false;
};

}  // namespace glassfall
