#include "engine/render/Mesh.h"

#include <algorithm>
#include <cmath>

namespace gf {

void Mesh::quad(Vec2 a, Vec2 b, Vec2 c, Vec2 d, Color color) {
  int base = static_cast<int>(vertices.size());
  vertices.push_back({a, color, {}});
  vertices.push_back({b, color, {}});
  vertices.push_back({c, color, {}});
  vertices.push_back({d, color, {}});
  indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

void Mesh::quad(const Vec2 corners[4], Color color, Vec2 uv0, Vec2 uv1) {
  int base = static_cast<int>(vertices.size());
  vertices.push_back({corners[0], color, {uv0.x, uv1.y}});
  vertices.push_back({corners[1], color, {uv1.x, uv1.y}});
  vertices.push_back({corners[2], color, {uv1.x, uv0.y}});
  vertices.push_back({corners[3], color, {uv0.x, uv0.y}});
  indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

void Mesh::triangle(Vec2 a, Vec2 b, Vec2 c, Color color) {
  int base = static_cast<int>(vertices.size());
  vertices.push_back({a, color, {}});
  vertices.push_back({b, color, {}});
  vertices.push_back({c, color, {}});
  indices.insert(indices.end(), {base, base + 1, base + 2});
}

void Mesh::disc(Vec2 center, float radius, Color color, int segments) {
  if (radius <= 0) return;
  if (segments <= 0) segments = std::clamp(static_cast<int>(radius * 0.8f) + 8, 8, 48);
  int base = static_cast<int>(vertices.size());
  vertices.push_back({center, color, {}});
  for (int i = 0; i < segments; ++i) {
    float a = 2 * kPi * i / segments;
    vertices.push_back({center + Vec2{std::cos(a), std::sin(a)} * radius, color, {}});
  }
  for (int i = 0; i < segments; ++i) indices.insert(indices.end(), {base, base + 1 + i, base + 1 + (i + 1) % segments});
}

void Mesh::segment(Vec2 a, Vec2 b, float width, Color color) {
  Vec2 d = (b - a).normalized();
  if (d == Vec2{}) return;
  Vec2 n{-d.y * width * 0.5f, d.x * width * 0.5f};
  quad(a + n, b + n, b - n, a - n, color);
}

void Mesh::draw(Renderer& renderer, SDL_Texture* texture) const {
  if (!empty()) renderer.drawGeometry(texture, vertices, indices);
}

}  // namespace gf
