#include "engine/render/ShapeCache.h"

#include <cmath>

namespace gf {

namespace {

// Positions to a 64th of a pixel and colours to bytes: what changes the picture, and no less.
uint64_t keyOf(const std::vector<Vertex>& vertices) {
  uint64_t h = vertices.size();
  for (const Vertex& v : vertices) {
    h = mixKey(h, uint64_t(uint32_t(std::lround(v.position.x * 64))) << 32 | uint32_t(std::lround(v.position.y * 64)));
    h = mixKey(h, uint64_t(uint32_t(std::lround(v.uv.x * 65536))) << 32 | uint32_t(std::lround(v.uv.y * 65536)));
    h = mixKey(h, uint64_t(colorByte(v.color.r)) << 24 | uint64_t(colorByte(v.color.g)) << 16 |
                      uint64_t(colorByte(v.color.b)) << 8 | colorByte(v.color.a));
  }
  return h;
}

}  // namespace

const ShapeCache::Entry* ShapeCache::find(Renderer& renderer, const std::vector<Vertex>& vertices, int width,
                                          int height, SDL_Texture* texture) {
  if (vertices.empty() || width <= 0 || height <= 0 || width * height > kMaxPixels) return nullptr;
  uint64_t key = mixKey(keyOf(vertices), uint64_t(uint32_t(width)) << 32 | uint32_t(height));
  key = mixKey(key, reinterpret_cast<uintptr_t>(texture));
  return kept_.find(
      key,
      [&] {
        return Entry{renderer.shapeTexture(width, height, vertices, texture), width, height};
      },
      KeptTextures::framesBeforeKeeping(width * height));
}

}  // namespace gf
