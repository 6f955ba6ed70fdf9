#include "engine/physics/CircleCollider2D.h"

#include "engine/physics/ShapeBuilder.h"

namespace gf {

void CircleCollider2D::setRadius(float r) {
  radius_ = r;
  shapeChanged();
}

void CircleCollider2D::addShapes(ShapeBuilder& b) const { b.circle(offset(), radius_); }

}  // namespace gf
