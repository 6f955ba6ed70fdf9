#include "engine/render/ErasableLayer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/render/SdlRenderer.h"

namespace gf {

namespace {

float distanceToSegment(Vec2 p, Vec2 a, Vec2 b) {
  Vec2 ab = b - a;
  float len2 = Vec2::dot(ab, ab);
  float t = len2 > 0 ? std::clamp(Vec2::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
  return (p - (a + ab * t)).length();
}

// The band from a to b with round ends, as triangles.
void capsule(Vec2 a, Vec2 b, float r, std::vector<SDL_Vertex>& out) {
  const SDL_Color clear{0, 0, 0, 0};
  auto add = [&](Vec2 p) { out.push_back({{p.x, p.y}, clear, {0, 0}}); };
  const int kSides = 20;
  for (Vec2 c : {a, b})
    for (int i = 0; i < kSides; ++i) {
      float t0 = 6.2831853f * i / kSides, t1 = 6.2831853f * (i + 1) / kSides;
      add(c);
      add(c + Vec2{std::cos(t0) * r, std::sin(t0) * r});
      add(c + Vec2{std::cos(t1) * r, std::sin(t1) * r});
    }
  Vec2 d = b - a;
  float len = d.length();
  if (len < 1e-3f) return;
  Vec2 n{-d.y / len * r, d.x / len * r};
  for (Vec2 p : {a + n, b + n, b - n, a + n, b - n, a - n}) add(p);
}

}  // namespace

ErasableLayer::ErasableLayer(int width, int height, int cell) : texture_(width, height), cell_(std::max(1, cell)) {
  cols_ = std::max(1, (texture_.width() + cell_ - 1) / cell_);
  rows_ = std::max(1, (texture_.height() + cell_ - 1) / cell_);
  reset();
}

void ErasableLayer::reset() {
  cells_.assign(size_t(cols_) * size_t(rows_), 1);
  coveredCells_ = cols_ * rows_;
  pending_.clear();
  coverDrawn_ = false;
}

void ErasableLayer::eraseSegment(Vec2 a, Vec2 b, float radius) {
  if (radius <= 0) return;
  pending_.push_back({a, b, radius});
  int c0 = std::max(0, int(std::floor((std::min(a.x, b.x) - radius) / cell_)));
  int c1 = std::min(cols_ - 1, int(std::floor((std::max(a.x, b.x) + radius) / cell_)));
  int r0 = std::max(0, int(std::floor((std::min(a.y, b.y) - radius) / cell_)));
  int r1 = std::min(rows_ - 1, int(std::floor((std::max(a.y, b.y) + radius) / cell_)));
  for (int r = r0; r <= r1; ++r)
    for (int c = c0; c <= c1; ++c) {
      unsigned char& cell = cells_[size_t(r) * size_t(cols_) + size_t(c)];
      if (!cell) continue;
      Vec2 centre{(c + 0.5f) * cell_, (r + 0.5f) * cell_};
      if (distanceToSegment(centre, a, b) <= radius) {
        cell = 0;
        --coveredCells_;
      }
    }
}

float ErasableLayer::erasedFraction() const { return 1.0f - float(coveredCells_) / float(cols_ * rows_); }

bool ErasableLayer::covered(Vec2 p) const {
  int c = int(std::floor(p.x / cell_)), r = int(std::floor(p.y / cell_));
  if (c < 0 || r < 0 || c >= cols_ || r >= rows_) return false;
  return cells_[size_t(r) * size_t(cols_) + size_t(c)] != 0;
}

const Sprite* ErasableLayer::update(Renderer* renderer) {
  auto* sdl = dynamic_cast<SdlRenderer*>(renderer);
  if (!sdl || !texture_.ensure(*sdl)) return nullptr;
  if (coverDrawn_ && pending_.empty()) return &texture_.sprite();
  sdl->setTarget(&texture_);
  if (!coverDrawn_) {
    SDL_SetRenderDrawBlendMode(sdl->sdl(), SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(sdl->sdl(), 0, 0, 0, 0);
    SDL_RenderClear(sdl->sdl());
    const float w = float(width()), h = float(height());
    const Vec2 corners[4] = {{0, h}, {w, h}, {w, 0}, {0, 0}};
    if (const Sprite* art = cover_.empty() ? nullptr : sdl->sprite(cover_))
      sdl->drawSprite(*art, corners, Color::white());
    else
      sdl->fillRect({0, 0, w, h}, Color{0.72f, 0.75f, 0.8f, 1});
    coverDrawn_ = true;
  }
  drawStrokes(*sdl);
  sdl->setTarget(nullptr);
  return &texture_.sprite();
}

void ErasableLayer::drawStrokes(Renderer& renderer) {
  if (pending_.empty()) return;
  std::vector<SDL_Vertex> triangles;
  for (const Stroke& s : pending_) capsule(s.a, s.b, s.radius, triangles);
  pending_.clear();
  // Writing clear pixels without blending is what rubs the cover away.
  SDL_SetRenderDrawBlendMode(renderer.sdl(), SDL_BLENDMODE_NONE);
  SDL_RenderGeometry(renderer.sdl(), nullptr, triangles.data(), int(triangles.size()), nullptr, 0);
  SDL_SetRenderDrawBlendMode(renderer.sdl(), SDL_BLENDMODE_BLEND);
}

}  // namespace gf
