#pragma once
// A polyline of constant width (ropes, hooks, guides). Points are world units, or local to the
// object's transform when useWorldSpace is off.
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/WorldRenderer.h"

namespace gf {

class LineRenderer : public WorldRenderer {
 public:
  std::vector<Vec2> points;
  bool useWorldSpace = true;
  float width = 0.05f;  // world units
  Color color = Color::white();
  bool loop = false;       // joins the last point back to the first
  bool roundJoins = true;  // discs at the points: round ends, no notches between segments

  void setPositions(std::vector<Vec2> p) { points = std::move(p); }
  void draw(Renderer& renderer, const Camera& camera) override;

 private:
  Mesh mesh_;
};

}  // namespace gf
