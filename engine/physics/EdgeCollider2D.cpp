#include "engine/physics/EdgeCollider2D.h"

#include "engine/physics/ShapeBuilder.h"

namespace gf {

void EdgeCollider2D::setPoints(std::vector<Vec2> pts) {
  points_ = std::move(pts);
  shapeChanged();
}

void EdgeCollider2D::addShapes(ShapeBuilder& b) const {
  std::vector<Vec2> moved;
  moved.reserve(points_.size());
  for (Vec2 p : points_) moved.push_back(p + offset());
  b.edges(moved);
}

}  // namespace gf
