#include "pieces/RotateAndMove.h"

#include <algorithm>
#include <cmath>

#include "canvas/GameCanvasControl.h"
#include "core/GameManager.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

namespace glassfall {

namespace {
gf::Vec3 pointer() { return {gf::Input::mousePosition(), 0}; }
float worldX(gf::Vec3 screen) {
  gf::Camera* cam = gf::Camera::main();
  return cam ? cam->screenToWorld(screen.xy()).x : 0;
}
float screenEdgeX() {
  gf::Camera* cam = gf::Camera::main();
  return cam ? cam->screenToWorld({float(gf::Screen::width()), float(gf::Screen::height())}).x : 2.8f;
}
}  // namespace

void RotateAndMove::start() {
  rb_ = getComponent<gf::Rigidbody2D>();
  previousRotation = rb_ ? rb_->rotation() : transform()->rotation();
  initialPosition = transform()->position().x;
  MinAngle += previousRotation;  // the range is relative to the start angle
  MaxAngle += previousRotation;
}

void RotateAndMove::update() {
  bool touched = GameCanvasControl::Instance && GameCanvasControl::Instance->TouchDetected;
  bool waiting = GameManager::Instance && GameManager::Instance->permitDrop;
  bool wasRotating = _isRotating;
  _isRotating = touched && waiting;
  // The reference is taken when the drag begins; from then on each physics step uses up the motion
  // since the last one, so no motion is lost in frames without a physics step.
  if (_isRotating && !wasRotating) _mouseReference = pointer();
}

void RotateAndMove::onApplicationPause(bool paused) {
  if (paused) _isRotating = false;
}

void RotateAndMove::fixedUpdate() {
  if (!_isRotating) return;
  gf::Vec3 now = pointer();
  _mouseOffset = now - _mouseReference;
  if (_mouseOffset.xy().length() == 0) return;
  if (CanRotate) {
    float pixels = std::fabs(_mouseOffset.x) > std::fabs(_mouseOffset.y) ? _mouseOffset.x : _mouseOffset.y;
    float scale = kReferenceHeight / float(std::max(1, gf::Screen::height()));
    _rotation = {0, 0, -(pixels * scale * sensitivity)};
    previousRotation = std::clamp(previousRotation + _rotation.z, MinAngle, MaxAngle);
    if (rb_)
      rb_->turnTo(previousRotation);
    else
      transform()->setRotation(previousRotation);
  }
  if (CanMove) {
    gf::Vec3 p = transform()->position();
    float x = p.x + 1.5f * (worldX(now) - worldX(_mouseReference));
    float edge = screenEdgeX();
    x = BoundedMove ? std::clamp(x, initialPosition + MinDistance, initialPosition + MaxDistance)
                    : std::clamp(x, -(edge - 0.225f), edge - 0.225f);
    if (rb_ && rb_->isKinematic())
      rb_->movePosition({x, p.y});
    else
      transform()->setPosition({x, p.y, 0});
  }
  _mouseReference = now;
}

gf::ComponentType RotateAndMove::fieldTable() {
  return gf::ComponentTypeBuilder<RotateAndMove>("RotateAndMove")
      .field("CanRotate", &RotateAndMove::CanRotate)
      .field("CanMove", &RotateAndMove::CanMove)
      .field("BoundedMove", &RotateAndMove::BoundedMove)
      .field("sensitivity", &RotateAndMove::sensitivity)
      .field("MinAngle", &RotateAndMove::MinAngle)
      .field("MaxAngle", &RotateAndMove::MaxAngle)
      .field("MinDistance", &RotateAndMove::MinDistance)
      .field("MaxDistance", &RotateAndMove::MaxDistance)
      .build();
}

}  // namespace glassfall
