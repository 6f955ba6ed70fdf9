#pragma once
// A polygon given by one or more paths (outlines); concave paths are split into convex pieces.
#include <vector>

#include "engine/physics/Collider2D.h"

namespace gf {

class PolygonCollider2D : public Collider2D {
 public:
  PolygonCollider2D();
  int pathCount() const { return static_cast<int>(paths_.size()); }
  const std::vector<Vec2>& getPath(int i) const { return paths_.at(static_cast<size_t>(i)); }
  void setPath(int i, std::vector<Vec2> points);  // grows the path list when needed
  void setPathCount(int n);
  const std::vector<Vec2>& points() const { return paths_.at(0); }
  void setPoints(std::vector<Vec2> points) { setPath(0, std::move(points)); }

 protected:
  void addShapes(ShapeBuilder& b) const override;

 private:
  std::vector<std::vector<Vec2>> paths_;
};

}  // namespace gf
