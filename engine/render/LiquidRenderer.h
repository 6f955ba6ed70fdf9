#pragma once
// The wine: game code hands over the world positions of its liquid particles every frame (the
// centres of small physics circles, say) and they are drawn as one continuous surface, filled
// with `fillColor` and edged with `outlineColor`. The object's transform is not used.
#include <vector>

#include "engine/render/LiquidSurface.h"
#include "engine/render/Renderer.h"
#include "engine/render/WorldRenderer.h"

namespace gf {

class LiquidRenderer : public WorldRenderer {
 public:
  std::vector<Vec2> particles;  // world units
  LiquidShape shape;
  float outlineWidth = 0.03f;  // world units; 0: no outline
  Color fillColor{0.66f, 0.07f, 0.22f, 1};
  Color outlineColor{0.36f, 0.01f, 0.1f, 1};
  bool smoothEdge = true;  // a faint extra pixel around the edge against stair steps

  void setParticles(std::vector<Vec2> p) { particles = std::move(p); }
  // The surface drawn last (tests and effects read it).
  const LiquidSurface& surface() const { return surface_; }
  void draw(Renderer& renderer, const Camera& camera) override;

 private:
  LiquidSurface surface_;
  std::vector<Vec2> scratch_;
  std::vector<Vertex> vertices_;
};

}  // namespace gf
