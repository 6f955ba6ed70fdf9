#include "pieces/WineLook.h"

#include <cmath>

#include "engine/render/Camera.h"

namespace glassfall {

namespace {

void fan(std::vector<gf::Vertex>& out, const std::vector<gf::Vec2>& polygon, gf::Color color,
         const gf::Camera& camera) {
  for (size_t i = 1; i + 1 < polygon.size(); ++i)
    for (gf::Vec2 p : {polygon[0], polygon[i], polygon[i + 1]}) out.push_back({camera.worldToPixel(p), color, {}});
}

}  // namespace

void WineLook::draw(gf::Renderer& renderer, const gf::Camera& camera) {
  vertices_.clear();
  for (const GlassWine& g : glasses) {
    if (g.polygon.size() < 3) continue;
    fan(vertices_, g.polygon, fillColor, camera);
    // The surface seen a little from above: a light band just under the line, thinner at a slant.
    gf::Vec2 along = g.surfaceTo - g.surfaceFrom;
    if (along.length() < 1e-3f) continue;
    float band = 0.022f;
    gf::Vec2 down{0, -band};
    std::vector<gf::Vec2> strip{g.surfaceFrom, g.surfaceTo, g.surfaceTo + down - along * 0.04f,
                                g.surfaceFrom + down + along * 0.04f};
    fan(vertices_, strip, surfaceColor, camera);
  }
  for (const Puddle& p : puddles) {
    if (p.alpha <= 0.01f) continue;
    std::vector<gf::Vec2> ellipse;
    for (int i = 0; i < 14; ++i) {
      float a = float(i) / 14 * 2 * gf::kPi;
      ellipse.push_back({p.at.x + kPuddleHalfWidth * std::cos(a), p.at.y + kPuddleHalfHeight * std::sin(a)});
    }
    fan(vertices_, ellipse, fillColor.withAlpha(fillColor.a * p.alpha), camera);
  }
  if (!vertices_.empty()) renderer.drawGeometry(nullptr, vertices_);
}

}  // namespace glassfall
