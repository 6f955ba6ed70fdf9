#include "engine/physics/ShapeBuilder.h"

#include <box2d/box2d.h>

#include <cmath>

namespace gf {

namespace {

b2Vec2 toB2(Vec2 v) { return {v.x, v.y}; }

float signedArea(const std::vector<Vec2>& p) {
  float a = 0;
  for (size_t i = 0, n = p.size(); i < n; ++i) {
    Vec2 u = p[i], v = p[(i + 1) % n];
    a += u.x * v.y - v.x * u.y;
  }
  return a * 0.5f;
}

float cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Drops points that Box2D would weld together anyway.
std::vector<Vec2> weld(const std::vector<Vec2>& in) {
  std::vector<Vec2> out;
  const float minSq = b2_linearSlop * b2_linearSlop;
  for (Vec2 p : in) {
    bool near = false;
    for (Vec2 q : out)
      if ((p - q).sqrLength() < minSq) near = true;
    if (!near) out.push_back(p);
  }
  return out;
}

bool isConvex(const std::vector<Vec2>& p) {  // counter-clockwise input
  for (size_t i = 0, n = p.size(); i < n; ++i)
    if (cross(p[i], p[(i + 1) % n], p[(i + 2) % n]) < -1e-7f) return false;
  return true;
}

bool insideTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  return cross(a, b, p) >= 0 && cross(b, c, p) >= 0 && cross(c, a, p) >= 0;
}

// Ear clipping of a simple counter-clockwise polygon.
std::vector<std::vector<Vec2>> triangulate(std::vector<Vec2> p) {
  std::vector<std::vector<Vec2>> tris;
  size_t guard = 0;
  while (p.size() > 3 && guard++ < 10000) {
    size_t n = p.size();
    bool clipped = false;
    for (size_t i = 0; i < n; ++i) {
      Vec2 a = p[(i + n - 1) % n], b = p[i], c = p[(i + 1) % n];
      if (cross(a, b, c) <= 1e-9f) continue;  // reflex or flat corner
      bool ear = true;
      for (size_t j = 0; j < n && ear; ++j) {
        if (j == i || j == (i + n - 1) % n || j == (i + 1) % n) continue;
        if (insideTriangle(p[j], a, b, c)) ear = false;
      }
      if (!ear) continue;
      tris.push_back({a, b, c});
      p.erase(p.begin() + static_cast<std::ptrdiff_t>(i));
      clipped = true;
      break;
    }
    if (!clipped) break;  // self-intersecting outline: keep what was found
  }
  if (p.size() == 3) tris.push_back(p);
  return tris;
}

}  // namespace

ShapeBuilder::ShapeBuilder(b2Body* body, const b2FixtureDef& def, const Affine2& toBody, std::vector<b2Fixture*>& out)
    : body_(body), def_(def), map_(toBody), out_(out) {
  scale_ = {std::sqrt(map_.a * map_.a + map_.b * map_.b), std::sqrt(map_.c * map_.c + map_.d * map_.d)};
}

void ShapeBuilder::add(const b2Shape& shape) {
  b2FixtureDef d = def_;
  d.shape = &shape;
  out_.push_back(body_->CreateFixture(&d));
}

void ShapeBuilder::convex(std::vector<Vec2> pts) {
  pts = weld(pts);
  if (pts.size() < 3) return;
  if (signedArea(pts) < 0) std::reverse(pts.begin(), pts.end());
  if (std::fabs(signedArea(pts)) < b2_linearSlop * b2_linearSlop) return;  // Box2D rejects slivers
  // Fans of at most eight vertices, all sharing the first point.
  const size_t n = pts.size(), room = static_cast<size_t>(b2_maxPolygonVertices) - 1;
  for (size_t s = 1; s + 1 < n;) {
    size_t e = std::min(n, s + room);
    std::vector<Vec2> fan{pts[0]};
    fan.insert(fan.end(), pts.begin() + static_cast<std::ptrdiff_t>(s), pts.begin() + static_cast<std::ptrdiff_t>(e));
    s = e - 1;
    // Box2D asserts on slivers; a thin leftover piece is dropped.
    if (fan.size() >= 3 && std::fabs(signedArea(fan)) >= b2_linearSlop * b2_linearSlop) {
      std::vector<b2Vec2> piece;
      for (Vec2 p : fan) piece.push_back(toB2(p));
      b2PolygonShape shape;
      shape.Set(piece.data(), static_cast<int32>(piece.size()));
      add(shape);
    }
    if (e == n) break;
  }
}

void ShapeBuilder::box(Vec2 c, Vec2 size, float edgeRadius) {
  Vec2 h = size * 0.5f;
  std::vector<Vec2> pts{map_.apply({c.x - h.x, c.y - h.y}), map_.apply({c.x + h.x, c.y - h.y}),
                        map_.apply({c.x + h.x, c.y + h.y}), map_.apply({c.x - h.x, c.y + h.y})};
  if (edgeRadius <= 0) {
    convex(pts);
    return;
  }
  pts = weld(pts);
  if (pts.size() < 3) return;
  if (signedArea(pts) < 0) std::reverse(pts.begin(), pts.end());
  if (std::fabs(signedArea(pts)) < b2_linearSlop * b2_linearSlop) return;
  std::vector<b2Vec2> v;
  for (Vec2 p : pts) v.push_back(toB2(p));
  b2PolygonShape shape;
  shape.Set(v.data(), static_cast<int32>(v.size()));
  shape.m_radius = edgeRadius * std::max(scale_.x, scale_.y);
  add(shape);
}

void ShapeBuilder::circle(Vec2 center, float radius) {
  float r = radius * std::max(scale_.x, scale_.y);
  if (!(r > 0)) return;
  b2CircleShape shape;
  shape.m_p = toB2(map_.apply(center));
  shape.m_radius = r;
  add(shape);
}

void ShapeBuilder::capsule(Vec2 center, Vec2 size, bool vertical) {
  // Build in scaled space, then place with the map's rotation only, so the caps stay round.
  float w = std::fabs(size.x) * scale_.x, h = std::fabs(size.y) * scale_.y;
  Vec2 ux = scale_.x > 0 ? Vec2{map_.a, map_.b} / scale_.x : Vec2{1, 0};
  Vec2 uy = scale_.y > 0 ? Vec2{map_.c, map_.d} / scale_.y : Vec2{0, 1};
  Vec2 c = map_.apply(center);
  Vec2 along = vertical ? uy : ux;
  float thick = vertical ? w : h, length = vertical ? h : w;
  float r = thick * 0.5f;
  if (!(r > 0)) return;
  b2CircleShape cap;
  cap.m_radius = r;
  if (length <= thick) {
    cap.m_p = toB2(c);
    add(cap);
    return;
  }
  float half = (length - thick) * 0.5f;
  Vec2 across = vertical ? ux : uy;
  convex({c - along * half - across * r, c - along * half + across * r, c + along * half + across * r,
          c + along * half - across * r});
  cap.m_p = toB2(c + along * half);
  add(cap);
  cap.m_p = toB2(c - along * half);
  add(cap);
}

void ShapeBuilder::polygon(const std::vector<Vec2>& local) {
  std::vector<Vec2> pts;
  pts.reserve(local.size());
  for (Vec2 p : local) pts.push_back(map_.apply(p));
  pts = weld(pts);
  if (pts.size() < 3) return;
  if (signedArea(pts) < 0) std::reverse(pts.begin(), pts.end());
  if (isConvex(pts)) {
    convex(pts);
    return;
  }
  for (auto& tri : triangulate(pts)) convex(tri);
}

void ShapeBuilder::edges(const std::vector<Vec2>& local) {
  for (size_t i = 0; i + 1 < local.size(); ++i) {
    Vec2 a = map_.apply(local[i]), b = map_.apply(local[i + 1]);
    if ((b - a).length() < b2_linearSlop) continue;
    b2EdgeShape shape;
    shape.SetTwoSided(toB2(a), toB2(b));
    add(shape);
  }
}

}  // namespace gf
