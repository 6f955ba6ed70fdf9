#pragma once
// An off-screen picture a camera draws into; afterwards it can be shown like any sprite
// (sprite()), e.g. a close-up of part of the world or a picture made once and reused.
#include <string>

#include "engine/render/Renderer.h"

namespace gf {

class RenderTexture {
 public:
  // `pixelsPerUnit` decides the world size of sprite(): width / pixelsPerUnit units.
  RenderTexture(int width, int height, float pixelsPerUnit = 100);

  int width() const { return width_; }
  int height() const { return height_; }
  // The whole picture as a sprite; its page is null until the texture is made (first render).
  const Sprite& sprite() const { return sprite_; }
  SDL_Texture* texture() const { return sprite_.page.get(); }
  // Makes the texture on `renderer` if it has none yet.
  bool ensure(Renderer& renderer);

 private:
  int width_, height_;
  Sprite sprite_;
};

}  // namespace gf
