/*
 * Builds a box or disc in screen pixels from the object's transform and the camera, then draws it
 * as one mesh. An outline is a full-size shape in the outline colour, added before a smaller fill.
 */
#include "engine/render/ShapeRenderer.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"

namespace gf {

void ShapeRenderer::draw(Renderer& renderer, const Camera& camera) {
  mesh_.clear();
  Affine2 m = transform()->localToWorld();
  auto px = [&](Vec2 local) { return camera.worldToPixel(m.apply(local)); };
  bool outlined = outlineWidth > 0 && outlineColor.a > 0;
  if (shape == Shape::Box) {
    auto box = [&](float inset, Color c) {
      float hx = std::max(0.0f, size.x * 0.5f - inset), hy = std::max(0.0f, size.y * 0.5f - inset);
      mesh_.quad(px({-hx, -hy}), px({hx, -hy}), px({hx, hy}), px({-hx, hy}), c);
    };
    if (outlined) box(0, outlineColor);
    box(outlined ? outlineWidth : 0, color);
  } else {
    // Scale from the transform: the pixel radius of a unit along local x.
    Vec2 center = px({0, 0});
    float unit = (px({1, 0}) - center).length();
    // With size.x = 2 and 50 pixels per unit, r is 50; an outlineWidth of 0.1 leaves a fill of
    // radius 45.
    float r = size.x * 0.5f * unit;
    if (outlined) mesh_.disc(center, r, outlineColor);
    mesh_.disc(center, std::max(0.0f, r - (outlined ? outlineWidth * unit : 0)), color);
  }
  mesh_.draw(renderer);
}

}  // namespace gf
