#pragma once
// Draws a sprite at its object's transform: world size is the sprite's pixels over its pixels
// per unit, times the transform's scale; the pivot sits on the transform's position.
#include <string>

#include "engine/render/Renderer.h"
#include "engine/render/WorldRenderer.h"

namespace gf {

class SpriteRenderer : public WorldRenderer {
 public:
  SpriteRenderer() = default;
  explicit SpriteRenderer(std::string name) : spriteName(std::move(name)) {}

  std::string spriteName;        // looked up in the atlas; nothing is drawn when it is missing
  Color color = Color::white();  // tint; alpha fades the sprite
  bool flipX = false, flipY = false;
  Vec2 size{0, 0};  // world units before scale; 0: the sprite's own size

  // Uses this sprite (a render texture's, say) instead of the name; null goes back to the name.
  void setSprite(const Sprite* sprite) { direct_ = sprite; }
  // The sprite that will be drawn, or null.
  const Sprite* sprite();
  // Corners in world units: bottom-left, bottom-right, top-right, top-left. False without a sprite.
  bool worldCorners(Vec2 out[4]);

  void draw(Renderer& renderer, const Camera& camera) override;

 private:
  const Sprite* direct_ = nullptr;
};

}  // namespace gf
