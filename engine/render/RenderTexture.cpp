/*
 * Settles the sizes in the constructor, each at least 1, and leaves the texture to ensure(), which
 * makes it once and tries again after a failure.
 */
#include "engine/render/RenderTexture.h"

#include <algorithm>

namespace gf {

RenderTexture::RenderTexture(int width, int height, float pixelsPerUnit)
    : width_(std::max(1, width)), height_(std::max(1, height)) {
  sprite_.name = "RenderTexture";
  sprite_.w = width_;
  sprite_.h = height_;
  sprite_.pixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : 100;
}

bool RenderTexture::ensure(Renderer& renderer) {
  if (sprite_.page) return true;
  sprite_.page = renderer.makeTargetTexture(width_, height_);
  return sprite_.page != nullptr;
}

}  // namespace gf
