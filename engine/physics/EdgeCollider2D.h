#pragma once
// An open polyline that collides on both sides: ground lines, ramps, walls.
#include <vector>

#include "engine/physics/Collider2D.h"

namespace gf {

class EdgeCollider2D : public Collider2D {
 public:
  const std::vector<Vec2>& points() const { return points_; }
  void setPoints(std::vector<Vec2> pts);
  int edgeCount() const { return points_.size() < 2 ? 0 : static_cast<int>(points_.size()) - 1; }

 protected:
  void addShapes(ShapeBuilder& b) const override;

 private:
  std::vector<Vec2> points_{{-0.5f, 0.0f}, {0.5f, 0.0f}};
};

}  // namespace gf
