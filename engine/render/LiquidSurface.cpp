#include "engine/render/LiquidSurface.h"

#include <algorithm>
#include <cmath>

namespace gf {

namespace {
// The bump: 1 at the centre, falling smoothly to 0 at the reach (value and slope).
inline float bump(float d2, float invR2) {
  float q = 1 - d2 * invR2;
  return q > 0 ? q * q : 0;
}
}  // namespace

float LiquidSurface::level(float grow) const {
  float r = std::clamp((shape_.radius + grow) / reachWorld_, 0.0f, 0.98f);
  float q = 1 - r * r;
  return q * q;
}

void LiquidSurface::build(const std::vector<Vec2>& all, const LiquidShape& shape, const Rect* area) {
  shape_ = shape;
  shape_.radius = std::max(shape.radius, 1e-3f);
  shape_.cellSize = std::max(shape.cellSize, 1e-3f);
  reachWorld_ = shape_.radius * std::max(shape.reach, 1.05f);
  nx_ = ny_ = 0;
  field_.clear();
  const std::vector<Vec2>* source = &all;
  std::vector<Vec2> visible;
  if (area) {
    Rect grown{area->x - reachWorld_, area->y - reachWorld_, area->w + 2 * reachWorld_, area->h + 2 * reachWorld_};
    for (Vec2 p : all)
      if (grown.contains(p)) visible.push_back(p);
    source = &visible;
  }
  const std::vector<Vec2>& particles = *source;
  if (particles.empty()) return;
  Vec2 lo = particles[0], hi = particles[0];
  for (Vec2 p : particles) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  const float h = shape_.cellSize;
  // One cell of margin past the reach, so the border of the grid is always outside.
  origin_ = lo - Vec2{reachWorld_ + h, reachWorld_ + h};
  // Sizes in double first: a runaway particle far from the rest would overflow an int product.
  const double cellsX = std::ceil((double(hi.x) - lo.x + 2 * (reachWorld_ + h)) / h) + 1;
  const double cellsY = std::ceil((double(hi.y) - lo.y + 2 * (reachWorld_ + h)) / h) + 1;
  // It must not make a huge grid either: cap the cells.
  constexpr double kMaxVertices = 400 * 400;
  if (cellsX * cellsY > kMaxVertices) {
    float scale = float(std::sqrt(cellsX * cellsY / kMaxVertices)) * 1.001f;
    nx_ = ny_ = 0;
    LiquidShape coarser = shape_;
    coarser.cellSize = h * scale;
    build(particles, coarser);
    return;
  }
  nx_ = static_cast<int>(cellsX);
  ny_ = static_cast<int>(cellsY);
  field_.assign(static_cast<size_t>(nx_) * ny_, 0.0f);
  const float invR2 = 1 / (reachWorld_ * reachWorld_);
  const int span = static_cast<int>(std::ceil(reachWorld_ / h));
  for (Vec2 p : particles) {
    int cx = static_cast<int>(std::lround((p.x - origin_.x) / h));
    int cy = static_cast<int>(std::lround((p.y - origin_.y) / h));
    int x0 = std::max(0, cx - span), x1 = std::min(nx_ - 1, cx + span);
    int y0 = std::max(0, cy - span), y1 = std::min(ny_ - 1, cy + span);
    for (int y = y0; y <= y1; ++y) {
      float dy = origin_.y + y * h - p.y;
      float* row = &field_[static_cast<size_t>(y) * nx_];
      for (int x = x0; x <= x1; ++x) {
        float dx = origin_.x + x * h - p.x;
        row[x] += bump(dx * dx + dy * dy, invR2);
      }
    }
  }
}

float LiquidSurface::fieldAt(Vec2 world) const {
  if (nx_ < 2 || ny_ < 2) return 0;
  const float h = shape_.cellSize;
  float fx = (world.x - origin_.x) / h, fy = (world.y - origin_.y) / h;
  if (fx < 0 || fy < 0 || fx >= nx_ - 1 || fy >= ny_ - 1) return 0;
  int x = static_cast<int>(fx), y = static_cast<int>(fy);
  float tx = fx - x, ty = fy - y;
  auto at = [&](int i, int j) { return field_[static_cast<size_t>(j) * nx_ + i]; };
  return lerp(lerp(at(x, y), at(x + 1, y), tx), lerp(at(x, y + 1), at(x + 1, y + 1), tx), ty);
}

void LiquidSurface::triangles(float grow, std::vector<Vec2>& out) const {
  if (nx_ < 2 || ny_ < 2) return;
  const float t = level(grow);
  const float h = shape_.cellSize;
  auto at = [&](int i, int j) { return field_[static_cast<size_t>(j) * nx_ + i]; };
  // Where the field crosses the level between two corners.
  auto cut = [&](Vec2 a, Vec2 b, float va, float vb) {
    float s = std::clamp((t - va) / (vb - va), 0.0f, 1.0f);
    return lerp(a, b, s);
  };
  Vec2 poly[8];
  for (int j = 0; j + 1 < ny_; ++j) {
    for (int i = 0; i + 1 < nx_; ++i) {
      // Corners counter-clockwise from the bottom-left.
      float v[4] = {at(i, j), at(i + 1, j), at(i + 1, j + 1), at(i, j + 1)};
      int mask = (v[0] >= t) | (v[1] >= t) << 1 | (v[2] >= t) << 2 | (v[3] >= t) << 3;
      if (mask == 0) continue;
      Vec2 c[4] = {origin_ + Vec2{i * h, j * h}, origin_ + Vec2{(i + 1) * h, j * h},
                   origin_ + Vec2{(i + 1) * h, (j + 1) * h}, origin_ + Vec2{i * h, (j + 1) * h}};
      if (mask == 15) {
        out.insert(out.end(), {c[0], c[1], c[2], c[0], c[2], c[3]});
        continue;
      }
      // Saddle whose centre is outside: two separate corners, not a band across the cell.
      bool saddle = mask == 5 || mask == 10;
      if (saddle && (v[0] + v[1] + v[2] + v[3]) * 0.25f < t) {
        for (int k = 0; k < 4; ++k) {
          if (!(mask >> k & 1)) continue;
          int prev = (k + 3) % 4, next = (k + 1) % 4;
          out.insert(out.end(), {c[k], cut(c[k], c[next], v[k], v[next]), cut(c[k], c[prev], v[k], v[prev])});
        }
        continue;
      }
      // Walk the cell's border: inside corners and the cuts between inside and outside. The
      // result is convex for every case but the joined saddle, which is still a fan from a corner.
      int n = 0;
      for (int k = 0; k < 4; ++k) {
        int next = (k + 1) % 4;
        bool in = mask >> k & 1, nextIn = mask >> next & 1;
        if (in) poly[n++] = c[k];
        if (in != nextIn) poly[n++] = cut(c[k], c[next], v[k], v[next]);
      }
      int first = 0;  // fan from an inside corner so the joined saddle stays inside the shape
      for (int k = 0; k < n; ++k)
        if (poly[k] == c[0] || poly[k] == c[1] || poly[k] == c[2] || poly[k] == c[3]) {
          first = k;
          break;
        }
      for (int k = 1; k + 1 < n; ++k)
        out.insert(out.end(), {poly[first], poly[(first + k) % n], poly[(first + k + 1) % n]});
    }
  }
}

}  // namespace gf
