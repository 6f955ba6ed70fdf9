#pragma once
// Triangles gathered in screen pixels, then drawn in one call: the flat shapes of lines,
// particles, liquid and debug shapes.
#include <vector>

#include "engine/render/Renderer.h"

namespace gf {

class Mesh {
 public:
  void clear() {
    vertices.clear();
    indices.clear();
  }
  bool empty() const { return indices.empty(); }
  // Corners in order around the quad.
  void quad(Vec2 a, Vec2 b, Vec2 c, Vec2 d, Color color);
  void quad(const Vec2 corners[4], Color color, Vec2 uv0, Vec2 uv1);  // uv0 at corner 3 (top-left), uv1 at corner 1
  void triangle(Vec2 a, Vec2 b, Vec2 c, Color color);
  void disc(Vec2 center, float radius, Color color, int segments = 0);  // 0: chosen from the radius
  // A segment as a quad of `width` pixels.
  void segment(Vec2 a, Vec2 b, float width, Color color);
  void draw(Renderer& renderer, SDL_Texture* texture = nullptr) const;

  std::vector<Vertex> vertices;
  std::vector<int> indices;
};

}  // namespace gf
