#include "pieces/WineFill.h"

#include <algorithm>
#include <cmath>

namespace glassfall::WineFill {

namespace {

// The left wall from the rim down, traced from the glass art a little inside its outline.
constexpr gf::Vec2 kLeftWall[] = {{-0.193f, 0.55f},  {-0.21f, 0.474f},  {-0.222f, 0.399f},  {-0.228f, 0.324f},
                                  {-0.226f, 0.251f}, {-0.215f, 0.171f}, {-0.193f, 0.108f},  {-0.168f, 0.062f},
                                  {-0.14f, 0.024f},  {-0.11f, -0.008f}, {-0.081f, -0.033f}, {-0.053f, -0.052f},
                                  {-0.028f, -0.067f}};

float centreX(const std::vector<gf::Vec2>& p) {
  float lo = p[0].x, hi = p[0].x;
  for (gf::Vec2 v : p) {
    lo = std::min(lo, v.x);
    hi = std::max(hi, v.x);
  }
  return (lo + hi) * 0.5f;
}

}  // namespace

const std::vector<gf::Vec2>& bowl() {
  static const std::vector<gf::Vec2> shape = [] {
    std::vector<gf::Vec2> s;
    // Counter-clockwise: down the left wall, then up the right one.
    for (gf::Vec2 p : kLeftWall) s.push_back(p);
    for (int i = int(std::size(kLeftWall)) - 1; i >= 0; --i) s.push_back({-kLeftWall[i].x, kLeftWall[i].y});
    return s;
  }();
  return shape;
}

float fullArea() {
  static const float a = area(below(bowl(), {0, kFullLine}, 0));
  return a;
}

std::vector<gf::Vec2> bowlInWorld(gf::Vec2 centre, float angleDegrees, float scale) {
  float r = angleDegrees * gf::kDeg2Rad, c = std::cos(r), s = std::sin(r);
  std::vector<gf::Vec2> out;
  out.reserve(bowl().size());
  for (gf::Vec2 p : bowl())
    out.push_back({centre.x + scale * (c * p.x - s * p.y), centre.y + scale * (s * p.x + c * p.y)});
  return out;
}

float area(const std::vector<gf::Vec2>& polygon) {
  float twice = 0;
  for (size_t i = 0, n = polygon.size(); i < n; ++i) {
    gf::Vec2 a = polygon[i], b = polygon[(i + 1) % n];
    twice += a.x * b.y - b.x * a.y;
  }
  return std::fabs(twice) * 0.5f;
}

std::vector<gf::Vec2> below(const std::vector<gf::Vec2>& polygon, gf::Vec2 point, float slope) {
  // One Sutherland-Hodgman pass against the half-plane y <= point.y + slope * (x - point.x).
  auto depth = [&](gf::Vec2 v) { return v.y - point.y - slope * (v.x - point.x); };
  std::vector<gf::Vec2> out;
  for (size_t i = 0, n = polygon.size(); i < n; ++i) {
    gf::Vec2 a = polygon[i], b = polygon[(i + 1) % n];
    float da = depth(a), db = depth(b);
    if (da <= 0) out.push_back(a);
    if ((da <= 0) != (db <= 0)) out.push_back(lerp(a, b, da / (da - db)));
  }
  return out.size() >= 3 ? out : std::vector<gf::Vec2>{};
}

gf::Vec2 levelFor(const std::vector<gf::Vec2>& polygon, float wanted, float slope) {
  if (polygon.empty()) return {};
  float x = centreX(polygon);
  float lo = polygon[0].y, hi = polygon[0].y;
  for (gf::Vec2 v : polygon) {
    lo = std::min(lo, v.y - slope * (v.x - x));
    hi = std::max(hi, v.y - slope * (v.x - x));
  }
  if (wanted <= 0) return {x, lo};
  for (int i = 0; i < 24; ++i) {  // to well under a pixel
    float mid = (lo + hi) * 0.5f;
    (area(below(polygon, {x, mid}, slope)) < wanted ? lo : hi) = mid;
  }
  return {x, (lo + hi) * 0.5f};
}

bool inBowl(gf::Vec2 local, float margin) {
  const auto& b = bowl();
  for (size_t i = 0, n = b.size(); i < n; ++i) {
    gf::Vec2 a = b[i], c = b[(i + 1) % n];
    gf::Vec2 edge = c - a;
    float len = edge.length();
    if (len < 1e-6f) continue;
    // Outside an edge of a counter-clockwise polygon: to its right.
    float side = (edge.x * (local.y - a.y) - edge.y * (local.x - a.x)) / len;
    if (side < -margin) return false;
  }
  return true;
}

}  // namespace glassfall::WineFill
