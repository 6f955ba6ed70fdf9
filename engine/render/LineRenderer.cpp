#include "engine/render/LineRenderer.h"

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"

namespace gf {

void LineRenderer::draw(Renderer& renderer, const Camera& camera) {
  if (points.size() < 2 || width <= 0 || color.a <= 0) return;
  mesh_.clear();
  Affine2 m = useWorldSpace ? Affine2{} : transform()->localToWorld();
  std::vector<Vec2> px;
  px.reserve(points.size());
  for (Vec2 p : points) px.push_back(camera.worldToPixel(m.apply(p)));
  float w = width * camera.pixelsPerUnit();
  size_t n = px.size();
  size_t segments = loop ? n : n - 1;
  for (size_t i = 0; i < segments; ++i) mesh_.segment(px[i], px[(i + 1) % n], w, color);
  // Round joins and ends; a translucent line would show the overlaps, so it stays square.
  if (roundJoins && w >= 2 && color.a >= 1)
    for (size_t i = 0; i < n; ++i) mesh_.disc(px[i], w * 0.5f, color);
  mesh_.draw(renderer);
}

}  // namespace gf
