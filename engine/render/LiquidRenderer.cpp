#include "engine/render/LiquidRenderer.h"

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace gf {

void LiquidRenderer::draw(Renderer& renderer, const Camera& camera) {
  if (particles.empty()) return;
  Rect view = camera.worldBounds();
  surface_.build(particles, shape, &view);
  // The outline is the surface grown by its width, drawn under the fill: one band of even
  // width around the whole surface, however the particles merge.
  auto pass = [&](float grow, Color color) {
    scratch_.clear();
    surface_.triangles(grow, scratch_);
    vertices_.clear();
    vertices_.reserve(scratch_.size());
    for (Vec2 p : scratch_) vertices_.push_back({camera.worldToPixel(p), color, {}});
    renderer.drawGeometry(nullptr, vertices_);
  };
  bool outlined = outlineWidth > 0 && outlineColor.a > 0;
  if (smoothEdge) {
    // No anti-aliasing in the software renderer: a one-pixel half-transparent rim softens the
    // stair steps of the outer edge.
    Color edge = outlined ? outlineColor : fillColor;
    pass((outlined ? outlineWidth : 0) + 0.8f / camera.pixelsPerUnit(), edge.withAlpha(edge.a * 0.45f));
  }
  if (outlined) pass(outlineWidth, outlineColor);
  if (fillColor.a > 0) pass(0, fillColor);
}

}  // namespace gf
