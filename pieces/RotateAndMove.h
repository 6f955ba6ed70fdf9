#pragma once
// A platform the player turns or slides by dragging on the play area while a ball waits to be
// released. Turning stays within MinAngle..MaxAngle of its start angle; sliding within
// MinDistance..MaxDistance of its start x when BoundedMove, else inside the screen.
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/serial/ComponentTypes.h"

namespace gf {
class Rigidbody2D;
}

namespace glassfall {

class RotateAndMove : public gf::Behaviour {
 public:
  bool CanRotate = false, CanMove = false, BoundedMove = false;
  // Degrees per pixel of drag, counted on a 1920-pixel-tall screen so the turn is the same at
  // every window size.
  float sensitivity = 0.25f;
  float moveSensitivity = 1.5f;  // not used: the slide follows the finger 1.5 times as far
  gf::Vec3 _mouseReference, _mouseOffset, _rotation;
  bool _isRotating = false;
  float previousRotation = 0;
  float initialRotation = 0;  // not used
  float initialPosition = 0;
  float MinAngle = 0, MaxAngle = 0;
  float MinDistance = 0, MaxDistance = 0;

  static constexpr float kReferenceHeight = 1920;

  void start() override;
  void update() override;
  void fixedUpdate() override;
  void onApplicationPause(bool paused) override;

  static gf::ComponentType fieldTable();

 private:
  gf::Ref<gf::Rigidbody2D> rb_;
};

}  // namespace glassfall
