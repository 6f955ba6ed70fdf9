#include "pieces/IntervalRotation.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"

namespace glassfall {

void IntervalRotation::start() {
  rb = getComponent<gf::Rigidbody2D>();
  currentRotation = rb ? rb->rotation() : transform()->rotation();
}

void IntervalRotation::RotateInGap() {
  turning_ = true;
  clock_ = 0;
}

void IntervalRotation::fixedUpdate() {
  clock_ += gf::Engine::get().time().fixedDeltaTime;
  if (!turning_) {
    if (clock_ + 1e-4f < gap) return;
    RotateInGap();
  }
  // The tweens' default curve, out-quad, sampled at each physics step.
  float t = std::min(clock_ / kTurnSeconds, 1.0f);
  turnTo(currentRotation + angleToAdd * gf::evaluateEase(gf::Ease::OutQuad, t));
  if (t >= 1) {
    currentRotation += angleToAdd;
    turning_ = false;
    clock_ = 0;
  }
}

void IntervalRotation::turnTo(float degrees) {
  if (rb)
    rb->turnTo(degrees);
  else
    transform()->setRotation(degrees);
}

gf::ComponentType IntervalRotation::fieldTable() {
  return gf::ComponentTypeBuilder<IntervalRotation>("IntervalRotation")
      .custom("gap", gf::FieldType::Float,
              [](IntervalRotation& r, const nlohmann::json& v, const gf::FieldContext& ctx) {
                if (!(v.get<float>() >= 0.02f)) ctx.fail("the gap between turns is at least 0.02 s");
                r.gap = v.get<float>();
              })
      .field("angleToAdd", &IntervalRotation::angleToAdd)
      .build();
}

}  // namespace glassfall
