#include "engine/physics/BoxCollider2D.h"

#include "engine/physics/ShapeBuilder.h"

namespace gf {

void BoxCollider2D::setSize(Vec2 s) {
  size_ = s;
  shapeChanged();
}

void BoxCollider2D::setEdgeRadius(float r) {
  edgeRadius_ = r < 0 ? 0 : r;
  shapeChanged();
}

void BoxCollider2D::addShapes(ShapeBuilder& b) const { b.box(offset(), size_, edgeRadius_); }

}  // namespace gf
