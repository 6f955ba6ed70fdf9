#include "engine/ui/UiGeometry.h"

#include <algorithm>
#include <cmath>

namespace gf::uigeom {

Polygon roundedRect(const Rect& r, float radius, int segments) {
  float rad = std::clamp(radius, 0.0f, std::min(r.w, r.h) * 0.5f);
  if (rad < 0.5f || segments < 1) return {{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}};
  Polygon out;
  out.reserve(static_cast<size_t>(4 * (segments + 1)));
  const Vec2 centres[4] = {{r.x + r.w - rad, r.y + rad},
                           {r.x + r.w - rad, r.y + r.h - rad},
                           {r.x + rad, r.y + r.h - rad},
                           {r.x + rad, r.y + rad}};
  const float start[4] = {-90, 0, 90, 180};  // bottom-right, top-right, top-left, bottom-left
  for (int c = 0; c < 4; ++c)
    for (int i = 0; i <= segments; ++i) {
      float a = (start[c] + 90.0f * float(i) / float(segments)) * kDeg2Rad;
      out.push_back(centres[c] + Vec2{std::cos(a), std::sin(a)} * rad);
    }
  return out;
}

Polygon clipHalfPlane(const Polygon& poly, Vec2 origin, Vec2 normal) {
  Polygon out;
  size_t n = poly.size();
  if (n == 0) return out;
  out.reserve(n + 2);
  for (size_t i = 0; i < n; ++i) {
    Vec2 a = poly[i], b = poly[(i + 1) % n];
    float da = Vec2::dot(a - origin, normal), db = Vec2::dot(b - origin, normal);
    if (da >= 0) out.push_back(a);
    if ((da >= 0) != (db >= 0)) {
      float t = da / (da - db);
      out.push_back(lerp(a, b, t));
    }
  }
  return out;
}

float area(const Polygon& poly) {
  float s = 0;
  for (size_t i = 0, n = poly.size(); i < n; ++i) {
    Vec2 a = poly[i], b = poly[(i + 1) % n];
    s += a.x * b.y - b.x * a.y;
  }
  return s * 0.5f;
}

void appendConvex(std::vector<Vertex>& out, const Polygon& poly, const std::function<Vertex(Vec2)>& vertexAt,
                  float featherPx) {
  size_t n = poly.size();
  if (n < 3 || std::fabs(area(poly)) < 1e-6f) return;
  std::vector<Vertex> v;
  v.reserve(n);
  for (Vec2 p : poly) v.push_back(vertexAt(p));
  // A zigzag strip from the topmost vertex: each triangle spans one thin band across the shape.
  // The software rasterizer walks every triangle's bounding box, so a fan of long slivers (each
  // box nearly the whole shape) would cost many times the shape's area.
  size_t top = 0;
  for (size_t i = 1; i < n; ++i)
    if (v[i].position.y < v[top].position.y) top = i;
  std::vector<size_t> order{top};
  for (size_t k = 1; order.size() < n; ++k) {
    order.push_back((top + k) % n);
    if (order.size() < n) order.push_back((top + n - k) % n);
  }
  for (size_t i = 0; i + 2 < n; ++i) {
    out.push_back(v[order[i]]);
    out.push_back(v[order[i + 1]]);
    out.push_back(v[order[i + 2]]);
  }
  if (featherPx <= 0) return;
  // Outward normals in screen space; the screen winding decides which side is out.
  float s = 0;
  for (size_t i = 0; i < n; ++i) {
    Vec2 a = v[i].position, b = v[(i + 1) % n].position;
    s += a.x * b.y - b.x * a.y;
  }
  float side = s > 0 ? 1.0f : -1.0f;
  std::vector<Vertex> outer(v);
  for (size_t i = 0; i < n; ++i) {
    Vec2 prev = v[(i + n - 1) % n].position, cur = v[i].position, next = v[(i + 1) % n].position;
    Vec2 e0 = (cur - prev).normalized(), e1 = (next - cur).normalized();
    Vec2 n0{e0.y * side, -e0.x * side}, n1{e1.y * side, -e1.x * side};
    Vec2 m = (n0 + n1).normalized();
    float cosHalf = std::max(0.35f, Vec2::dot(m, n1));
    outer[i].position = cur + m * (featherPx / cosHalf);
    outer[i].color.a = 0;
  }
  for (size_t i = 0; i < n; ++i) {
    size_t j = (i + 1) % n;
    out.push_back(v[i]);
    out.push_back(v[j]);
    out.push_back(outer[j]);
    out.push_back(v[i]);
    out.push_back(outer[j]);
    out.push_back(outer[i]);
  }
}

}  // namespace gf::uigeom
