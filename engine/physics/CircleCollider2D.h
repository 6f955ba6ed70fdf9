#pragma once
// A circle; under non-uniform scale its radius follows the larger axis.
#include "engine/physics/Collider2D.h"

namespace gf {

class CircleCollider2D : public Collider2D {
 public:
  float radius() const { return radius_; }
  void setRadius(float r);

 protected:
  void addShapes(ShapeBuilder& b) const override;

 private:
  float radius_ = 0.5f;
};

}  // namespace gf
