#include "engine/physics/PolygonCollider2D.h"

#include "engine/physics/ShapeBuilder.h"

namespace gf {

// A unit pentagon, so a fresh collider is visible at once.
PolygonCollider2D::PolygonCollider2D()
    : paths_{{{0.0f, 0.5f}, {-0.4755f, 0.1545f}, {-0.2939f, -0.4045f}, {0.2939f, -0.4045f}, {0.4755f, 0.1545f}}} {}

void PolygonCollider2D::setPath(int i, std::vector<Vec2> pts) {
  if (i < 0) return;
  if (static_cast<size_t>(i) >= paths_.size()) paths_.resize(static_cast<size_t>(i) + 1);
  paths_[static_cast<size_t>(i)] = std::move(pts);
  shapeChanged();
}

void PolygonCollider2D::setPathCount(int n) {
  paths_.resize(static_cast<size_t>(n < 1 ? 1 : n));
  shapeChanged();
}

void PolygonCollider2D::addShapes(ShapeBuilder& b) const {
  for (const auto& path : paths_) {
    std::vector<Vec2> moved;
    moved.reserve(path.size());
    for (Vec2 p : path) moved.push_back(p + offset());
    b.polygon(moved);
  }
}

}  // namespace gf
