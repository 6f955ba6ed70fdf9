#pragma once
// Draws the wine as the player should see it (the particles' physics is not touched): in each
// glass a fill up to a level surface with a lighter band along it, and on the floor the low
// puddles spilled wine settles into, fading away. Flying drops are the liquid surface's part.
// The compositing step (UICamera) hands it the shapes every frame.
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Renderer.h"
#include "engine/render/WorldRenderer.h"

namespace glassfall {

class WineLook : public gf::WorldRenderer {
 public:
  struct GlassWine {
    std::vector<gf::Vec2> polygon;    // convex, world units
    gf::Vec2 surfaceFrom, surfaceTo;  // the surface line across the bowl
  };
  struct Puddle {
    gf::Vec2 at;      // where it lies, world units
    float alpha = 1;  // 0: faded away
  };
  std::vector<GlassWine> glasses;
  std::vector<Puddle> puddles;
  gf::Color fillColor{0.66f, 0.07f, 0.22f, 1};
  gf::Color surfaceColor{0.86f, 0.36f, 0.45f, 1};

  static constexpr float kPuddleHalfWidth = 0.1f, kPuddleHalfHeight = 0.028f;

  void draw(gf::Renderer& renderer, const gf::Camera& camera) override;

 private:
  std::vector<gf::Vertex> vertices_;
};

}  // namespace glassfall
