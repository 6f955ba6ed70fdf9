#include "engine/physics/CapsuleCollider2D.h"

#include "engine/physics/ShapeBuilder.h"

namespace gf {

void CapsuleCollider2D::setSize(Vec2 s) {
  size_ = s;
  shapeChanged();
}

void CapsuleCollider2D::setDirection(CapsuleDirection2D d) {
  direction_ = d;
  shapeChanged();
}

void CapsuleCollider2D::addShapes(ShapeBuilder& b) const {
  b.capsule(offset(), size_, direction_ == CapsuleDirection2D::Vertical);
}

}  // namespace gf
