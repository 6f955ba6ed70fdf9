#include "engine/ui/Image.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/render/ShapeCache.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiGeometry.h"

namespace gf {

using uigeom::Polygon;

const Sprite* Image::resolvedSprite(Renderer* renderer) const {
  if (custom_ && custom_->page) return &*custom_;
  if (sprite.empty() || !renderer) return nullptr;
  const Sprite* s = renderer->sprite(sprite);
  return s && s->page ? s : nullptr;
}

Rect Image::drawnRect(const Sprite* spr) const {
  Rect r = rectTransform()->rect();
  if (r.w <= 0 || r.h <= 0 || !preserveAspect || !spr || spr->w <= 0 || spr->h <= 0) return r;
  float aspect = float(spr->w) / float(spr->h);
  if (r.w / r.h > aspect) {
    float w = r.h * aspect;
    r.x += (r.w - w) * 0.5f;
    r.w = w;
  } else {
    float h = r.w / aspect;
    r.y += (r.h - h) * 0.5f;
    r.h = h;
  }
  return r;
}

void Image::buildGeometry(std::vector<Vertex>& out, const UiDrawContext& ctx) const {
  appendShape(out, ctx, finalColor(ctx.alpha));
}

void Image::appendShape(std::vector<Vertex>& out, const UiDrawContext& ctx, Color base) const {
  out.clear();
  RectTransform* rt = rectTransform();
  if (!rt) return;
  if (base.a <= 0) return;
  float fill = type == Type::Filled ? clamp01(fillAmount) : 1.0f;
  if (fill <= 0) return;

  const Sprite* spr = resolvedSprite(ctx.renderer);
  Rect r = drawnRect(spr);
  if (r.w <= 0 || r.h <= 0) return;

  int pageW = 1, pageH = 1;
  if (spr) SDL_QueryTexture(spr->page.get(), nullptr, nullptr, &pageW, &pageH);
  Affine2 m = rt->localToWorld();
  auto vertexAt = [&](Vec2 p) {
    float nx = (p.x - r.x) / r.w, ny = (p.y - r.y) / r.h;
    Color shade = lerp(gradientBottom, Color::white(), clamp01(ny));
    Vertex v;
    Vec2 w = m.apply(p);
    v.position = ctx.toPixels(w);
    v.color = ctx.shade({base.r * shade.r, base.g * shade.g, base.b * shade.b, base.a * shade.a});
    if (spr) v.uv = {(spr->x + nx * spr->w) / float(pageW), (spr->y + (1 - ny) * spr->h) / float(pageH)};
    return v;
  };

  // A sprite's own edges carry its antialiasing; a flat shape gets a soft one-pixel rim.
  float feather = spr ? 0.0f : 1.0f;
  Polygon shape = spr ? uigeom::roundedRect(r, 0) : uigeom::roundedRect(r, cornerRadius);
  if (fill >= 1) {
    uigeom::appendConvex(out, shape, vertexAt, feather);
    return;
  }
  switch (fillMethod) {
    case FillMethod::Horizontal: {
      bool fromLeft = fillOrigin == 0;
      float edge = fromLeft ? r.x + r.w * fill : r.x + r.w * (1 - fill);
      uigeom::appendConvex(out, uigeom::clipHalfPlane(shape, {edge, 0}, {fromLeft ? -1.0f : 1.0f, 0}), vertexAt,
                           feather);
      break;
    }
    case FillMethod::Vertical: {
      bool fromBottom = fillOrigin == 0;
      float edge = fromBottom ? r.y + r.h * fill : r.y + r.h * (1 - fill);
      uigeom::appendConvex(out, uigeom::clipHalfPlane(shape, {0, edge}, {0, fromBottom ? -1.0f : 1.0f}), vertexAt,
                           feather);
      break;
    }
    case FillMethod::Radial360: {
      static const float startAngles[4] = {-90, 0, 90, 180};
      float start = startAngles[std::clamp(fillOrigin, 0, 3)];
      float sweep = 360.0f * fill * (fillClockwise ? -1.0f : 1.0f);
      Vec2 c = r.center();
      // Wedges of at most 90 degrees are convex, so each clips the shape with two half-planes.
      int pieces = std::max(1, int(std::ceil(std::fabs(sweep) / 90.0f)));
      for (int i = 0; i < pieces; ++i) {
        float a0 = start + sweep * float(i) / float(pieces);
        float a1 = start + sweep * float(i + 1) / float(pieces);
        float lo = std::min(a0, a1) * kDeg2Rad, hi = std::max(a0, a1) * kDeg2Rad;
        Polygon piece = uigeom::clipHalfPlane(shape, c, {-std::sin(lo), std::cos(lo)});
        piece = uigeom::clipHalfPlane(piece, c, {std::sin(hi), -std::cos(hi)});
        uigeom::appendConvex(out, piece, vertexAt, 0);
      }
      break;
    }
  }
}

void Image::draw(UiDrawContext& ctx) {
  if (!ctx.renderer) return;
  const Sprite* spr = resolvedSprite(ctx.renderer);
  RectTransform* rt = rectTransform();
  const bool whole = type == Type::Simple || clamp01(fillAmount) >= 1;
  if (spr && rt && whole && gradientBottom == Color::white()) {
    // A whole sprite in one colour is a quad, which the renderer copies many times faster than
    // it fills the same two triangles.
    Color c = ctx.shade(finalColor(ctx.alpha));
    Rect r = drawnRect(spr);
    if (c.a <= 0 || r.w <= 0 || r.h <= 0) return;
    Affine2 m = rt->localToWorld();
    Vec2 corners[4] = {ctx.toPixels(m.apply({r.x, r.y})), ctx.toPixels(m.apply({r.x + r.w, r.y})),
                       ctx.toPixels(m.apply({r.x + r.w, r.y + r.h})), ctx.toPixels(m.apply({r.x, r.y + r.h}))};
    ctx.renderer->drawSprite(*spr, corners, c);
    return;
  }
  if (rt && whole && drawKeptShape(ctx, spr)) return;
  std::vector<Vertex>& v = ctx.scratch;
  buildGeometry(v, ctx);
  if (v.empty()) return;
  SDL_Texture* page = spr ? spr->page.get() : nullptr;
  ctx.renderer->drawGeometry(page, v);
  // A tint above 1 (a button's highlighted look) cannot lighten a picture through its colour,
  // which stops at white: the excess is added once more, as light.
  const float excess = std::max({tint().r, tint().g, tint().b}) - 1.0f;
  if (page && excess > 0.004f && !ctx.shadowPass) {
    for (Vertex& vertex : v) vertex.color = {excess, excess, excess, vertex.color.a};
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(page, &mode);
    SDL_SetTextureBlendMode(page, SDL_BLENDMODE_ADD);
    ctx.renderer->drawGeometry(page, v);
    SDL_SetTextureBlendMode(page, mode);
  }
}

namespace {
// Room, in pixels, around a kept shape's top-left for its soft edge and the rounding of its place.
constexpr int kMargin = 2;
// Plain rectangles from this size on are filled rather than kept.
constexpr int kLargeRectPixels = 512 * 1024;
}  // namespace

bool Image::drawKeptShape(UiDrawContext& ctx, const Sprite* spr) {
  ShapeCache* cache = ctx.renderer->shapes();
  RectTransform* rt = rectTransform();
  const Affine2 m = rt->localToWorld();
  if (!cache || std::fabs(m.b) > 1e-6f || std::fabs(m.c) > 1e-6f || m.a <= 0 || m.d <= 0) return false;  // turned
  SDL_Texture* texture = spr ? spr->page.get() : nullptr;
  if (spr && !ctx.renderer->isFixed(texture)) return false;
  const Color base = finalColor(ctx.alpha);
  const Rect r = rt->rect();
  if (base.a <= 0 || r.w <= 0 || r.h <= 0) return true;  // nothing shows

  // The shape's triangles as they would be drawn. Placed from its top-left pixel, the same shape
  // in the same colours anywhere on the screen is the same texture; one reaching off the screen
  // is kept as far as it shows.
  std::vector<Vertex>& v = ctx.scratch;
  appendShape(v, ctx, base);
  if (v.empty()) return true;
  Vec2 lo = v.front().position, hi = lo;
  for (const Vertex& vertex : v) {
    lo = {std::min(lo.x, vertex.position.x), std::min(lo.y, vertex.position.y)};
    hi = {std::max(hi.x, vertex.position.x), std::max(hi.y, vertex.position.y)};
  }
  const float screenW = float(ctx.renderer->width()), screenH = float(ctx.renderer->height());
  Vec2 origin, at;
  int width = 0, height = 0;
  if (lo.x >= 0 && lo.y >= 0 && hi.x <= screenW && hi.y <= screenH) {
    const Vec2 topLeft = ctx.toPixels(m.apply({r.x, r.y + r.h}));
    origin = topLeft - Vec2{float(kMargin), float(kMargin)};
    at = {std::round(topLeft.x) - kMargin, std::round(topLeft.y) - kMargin};
    width = int(std::ceil(hi.x - origin.x)) + kMargin;
    height = int(std::ceil(hi.y - origin.y)) + kMargin;
  } else {
    origin = at = {std::floor(std::max(lo.x, 0.0f)), std::floor(std::max(lo.y, 0.0f))};
    width = int(std::ceil(std::min(hi.x, screenW) - origin.x));
    height = int(std::ceil(std::min(hi.y, screenH) - origin.y));
    if (width <= 0 || height <= 0) return true;  // off the screen
  }
  if (!spr && cornerRadius <= 0 && gradientBottom == Color::white() && width * height >= kLargeRectPixels) {
    // A large plain rectangle (a screen's dim) is filled as one, nearly as fast as it is copied,
    // and kept nowhere; its soft edge is off the screen or a pixel wide.
    const Vec2 a = ctx.toPixels(m.apply({r.x, r.y + r.h})), b = ctx.toPixels(m.apply({r.x + r.w, r.y}));
    ctx.renderer->fillRect({a.x, a.y, b.x - a.x, b.y - a.y}, ctx.shade(base));
    return true;
  }
  for (Vertex& vertex : v) vertex.position -= origin;
  const ShapeCache::Entry* kept = cache->find(*ctx.renderer, v, width, height, texture);
  if (!kept) return false;
  const float w = float(kept->width), h = float(kept->height);
  const Vec2 corners[4] = {{at.x, at.y + h}, {at.x + w, at.y + h}, {at.x + w, at.y}, {at.x, at.y}};
  Sprite shape;
  shape.page = kept->texture;
  shape.w = kept->width;
  shape.h = kept->height;
  ctx.renderer->drawSprite(shape, corners, Color::white());
  return true;
}

Vec2 Image::preferredSize() {
  const Sprite* s = resolvedSprite(Renderer::current());
  return s ? Vec2{float(s->w), float(s->h)} : Vec2{-1, -1};
}

void Image::setNativeSize() {
  Vec2 s = preferredSize();
  if (s.x > 0 && rectTransform()) rectTransform()->setSize(s);
}

}  // namespace gf
