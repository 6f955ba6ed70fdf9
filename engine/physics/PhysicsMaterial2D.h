#pragma once
// Surface of a collider: how much it grips and how much it bounces. Shared between colliders
// through a shared_ptr; editing or swapping one reaches the fixtures before the next step.
#include <memory>
#include <string>

namespace gf {

struct PhysicsMaterial2D {
  std::string name;
  float friction = 0.4f;
  float bounciness = 0.0f;
};

using PhysicsMaterial2DPtr = std::shared_ptr<PhysicsMaterial2D>;

inline PhysicsMaterial2DPtr makePhysicsMaterial(float friction, float bounciness, std::string name = {}) {
  return std::make_shared<PhysicsMaterial2D>(PhysicsMaterial2D{std::move(name), friction, bounciness});
}

}  // namespace gf
