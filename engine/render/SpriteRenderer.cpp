#include "engine/render/SpriteRenderer.h"

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"

namespace gf {

const Sprite* SpriteRenderer::sprite() {
  if (direct_) return direct_;
  Renderer* r = Renderer::current();
  if (!r || spriteName.empty()) return nullptr;
  // Looked up every time (one hash lookup): a cached pointer could outlive the renderer's atlas.
  return r->sprite(spriteName);
}

bool SpriteRenderer::worldCorners(Vec2 out[4]) {
  const Sprite* s = sprite();
  if (!s) return false;
  Vec2 dim = size.x > 0 && size.y > 0 ? size : s->worldSize();
  float x0 = -s->pivot.x * dim.x, x1 = x0 + dim.x;
  float y0 = -s->pivot.y * dim.y, y1 = y0 + dim.y;
  Affine2 m = transform()->localToWorld();
  out[0] = m.apply({x0, y0});
  out[1] = m.apply({x1, y0});
  out[2] = m.apply({x1, y1});
  out[3] = m.apply({x0, y1});
  return true;
}

void SpriteRenderer::draw(Renderer& renderer, const Camera& camera) {
  Vec2 corners[4];
  if (color.a <= 0 || !worldCorners(corners)) return;
  for (Vec2& c : corners) c = camera.worldToPixel(c);
  renderer.drawSprite(*sprite(), corners, color, flipX, flipY);
}

}  // namespace gf
