#pragma once
// A rectangle, optionally with rounded corners.
#include "engine/physics/Collider2D.h"

namespace gf {

class BoxCollider2D : public Collider2D {
 public:
  Vec2 size() const { return size_; }
  void setSize(Vec2 s);
  float edgeRadius() const { return edgeRadius_; }
  void setEdgeRadius(float r);

 protected:
  void addShapes(ShapeBuilder& b) const override;

 private:
  Vec2 size_{1, 1};
  float edgeRadius_ = 0;
};

}  // namespace gf
