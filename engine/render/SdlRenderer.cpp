#include "engine/render/SdlRenderer.h"

#include "engine/render/PictureFile.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <stdexcept>

#include "engine/render/RenderTexture.h"

namespace gf {

namespace {

// colorByte clamps and rounds, so 0.5 becomes 128 and 1.2 becomes 255.
SDL_Color toSdl(Color c) { return {colorByte(c.r), colorByte(c.g), colorByte(c.b), colorByte(c.a)}; }

// Disjoint rectangles give a zero size, not a negative one: spans 0..10 and 20..30 give x0 = 20,
// x1 = 10 and width 0, which applyClip() takes as empty.
SDL_Rect intersect(const SDL_Rect& a, const SDL_Rect& b) {
  int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

float cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// Whether the system has a graphics device to render with (on Linux, a DRM render node).
bool hasGraphicsDevice() {
#ifdef __linux__
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec))
    if (entry.path().filename().string().starts_with("renderD")) return true;
  return false;
#else
  return true;
#endif
}

}  // namespace

// If a step throws, r destroys what was already made; setCurrent() comes last so that only a
// finished renderer is registered.
std::unique_ptr<SdlRenderer> SdlRenderer::headless(int width, int height) {
  std::unique_ptr<SdlRenderer> r(new SdlRenderer());
  // The software renderer needs a surface of its own; the screen itself is a target texture.
  r->surface_ = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!r->surface_) throw std::runtime_error(std::string("cannot make a surface: ") + SDL_GetError());
  r->renderer_ = SDL_CreateSoftwareRenderer(r->surface_);
  if (!r->renderer_) throw std::runtime_error(std::string("cannot make the software renderer: ") + SDL_GetError());
  r->makeScreenTexture(width, height);
  setCurrent(r.get());
  return r;
}

std::unique_ptr<SdlRenderer> SdlRenderer::forWindow(SDL_Window* window) {
  std::unique_ptr<SdlRenderer> r(new SdlRenderer());
  r->window_ = window;
  // With the software renderer the window's picture goes to the display directly: SDL would
  // otherwise pass it through an OpenGL texture, a second copy of the screen, and load a GL driver.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // Without a graphics device OpenGL is itself a software rasterizer, which costs far more memory
  // (its compiler, a copy of every texture) than SDL's software renderer and draws no faster.
  // SDL_RENDER_DRIVER in the environment still decides.
  if (!hasGraphicsDevice()) SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  r->renderer_ =
      SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE);
  if (!r->renderer_) r->renderer_ = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!r->renderer_) throw std::runtime_error(std::string("cannot make a renderer: ") + SDL_GetError());
  SDL_RendererInfo info{};
  r->software_ = SDL_GetRendererInfo(r->renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  r->refreshScreenSize();
  r->area_ = {0, 0, r->displayW_, r->displayH_};
  r->targetW_ = r->displayW_;
  r->targetH_ = r->displayH_;
  setCurrent(r.get());
  return r;
}

SdlRenderer::~SdlRenderer() {
  if (current() == this) setCurrent(nullptr);
  *alive_ = false;  // SDL_DestroyRenderer frees every texture; late handles must not free them again
  // With the flag false these handles destroy nothing; SDL_DestroyRenderer frees their textures.
  // The surface goes last because the software renderer draws on it.
  atlas_ = SpriteAtlas{};
  screenTexture_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

// The deleter holds only a weak reference to the flag. A handle released during the destructor
// finds it false and one released later finds it expired; both then leave the texture to
// SDL_DestroyRenderer.
TextureHandle SdlRenderer::own(SDL_Texture* texture) {
  if (!texture) return nullptr;
  std::weak_ptr<bool> alive = alive_;
  return TextureHandle(texture, [alive](SDL_Texture* t) {
    auto a = alive.lock();
    if (a && *a) SDL_DestroyTexture(t);
  });
}

void SdlRenderer::makeScreenTexture(int width, int height) {
  width = std::max(1, width);
  height = std::max(1, height);
  // Unbinds the old picture first, since the assignment below can destroy it.
  SDL_SetRenderTarget(renderer_, nullptr);
  screenTexture_ = own(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height));
  if (!screenTexture_) throw std::runtime_error(std::string("cannot make the screen picture: ") + SDL_GetError());
  // Has to be tested before the display size changes. An area that filled an 800x600 display grows
  // with it to 1024x768, while one covering only the left 400 pixels keeps its numbers.
  bool whole = area_ == PixelRect{0, 0, displayW_, displayH_};
  displayW_ = width;
  displayH_ = height;
  if (whole) area_ = {0, 0, width, height};
  bindScreen();
}

void SdlRenderer::setViewport(const PixelRect* area) {
  if (!area) {
    SDL_RenderSetViewport(renderer_, nullptr);
    return;
  }
  SDL_Rect r{area->x, area->y, area->w, area->h};
  SDL_RenderSetViewport(renderer_, &r);
}

// Binds the screen, either whole or limited to area_. The viewport moves the origin, so drawing at
// (0, 0) lands on the area's top-left corner. It is set after the target because SDL changes the
// viewport along with the target. Old clips are dropped, as they were measured against the
// previous target.
void SdlRenderer::bindDisplay(bool wholeDisplay) {
  SDL_SetRenderTarget(renderer_, screenTexture_ ? screenTexture_.get() : nullptr);
  wholeDisplay_ = wholeDisplay || area_ == PixelRect{0, 0, displayW_, displayH_};
  setViewport(wholeDisplay_ ? nullptr : &area_);
  targetW_ = wholeDisplay_ && wholeDisplay ? displayW_ : area_.w;
  targetH_ = wholeDisplay_ && wholeDisplay ? displayH_ : area_.h;
  clips_.clear();
  applyClip();
}

void SdlRenderer::bindScreen() { bindDisplay(false); }

void SdlRenderer::setDisplayTarget() { bindDisplay(true); }

void SdlRenderer::setScreenArea(PixelRect area) {
  // Clamped to the display, so a stale area never draws outside it.
  area.w = std::clamp(area.w, 1, std::max(1, displayW_));
  area.h = std::clamp(area.h, 1, std::max(1, displayH_));
  // The position is clamped after the size because its limit depends on it: on an 800-pixel-wide
  // display, x = 500 with w = 400 moves to x = 400.
  area.x = std::clamp(area.x, 0, std::max(0, displayW_ - area.w));
  area.y = std::clamp(area.y, 0, std::max(0, displayH_ - area.h));
  // An unchanged area keeps the current target and clips; a changed one switches drawing back to
  // the screen and drops the clips.
  if (area == area_) return;
  area_ = area;
  bindScreen();
}

void SdlRenderer::refreshScreenSize() {
  if (!window_) return;
  int w = 0, h = 0;
  // The drawable size: on high-DPI screens larger than the window's size in points.
  if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) SDL_GetWindowSize(window_, &w, &h);
  bool whole = area_ == PixelRect{0, 0, displayW_, displayH_};
  displayW_ = w;
  displayH_ = h;
  if (whole) area_ = {0, 0, w, h};
}

void SdlRenderer::resize(int width, int height) {
  if (isHeadless()) {
    if (width != displayW_ || height != displayH_) makeScreenTexture(width, height);
  } else {
    // With a texture bound, SDL reports that texture's size as the output size, so the window has
    // to be the target before it is measured.
    SDL_SetRenderTarget(renderer_, nullptr);
    refreshScreenSize();
    bindScreen();
  }
}

TextureHandle SdlRenderer::textureFromSurface(SDL_Surface* surface) {
  if (!surface) return nullptr;
  TextureHandle t = own(SDL_CreateTextureFromSurface(renderer_, surface));
  if (t) {
    SDL_SetTextureBlendMode(t.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t.get(), SDL_ScaleModeLinear);
  }
  return t;
}

TextureHandle SdlRenderer::makeTargetTexture(int width, int height) {
  TextureHandle t = own(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                          std::max(1, width), std::max(1, height)));
  if (t) {
    SDL_SetTextureBlendMode(t.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t.get(), SDL_ScaleModeLinear);
  }
  return t;
}

struct SdlRenderer::DisplayReadScope {
  SdlRenderer& r;
  SDL_Texture* previous;
  bool whole;
  int targetW, targetH;
  std::vector<SDL_Rect> clips;
  explicit DisplayReadScope(SdlRenderer& renderer)
      : r(renderer),
        previous(SDL_GetRenderTarget(renderer.renderer_)),
        whole(renderer.wholeDisplay_),
        targetW(renderer.targetW_),
        targetH(renderer.targetH_),
        clips(renderer.clips_) {
    SDL_SetRenderTarget(r.renderer_, r.screenTexture_ ? r.screenTexture_.get() : nullptr);
    r.setViewport(nullptr);
  }
  ~DisplayReadScope() {
    SDL_SetRenderTarget(r.renderer_, previous);
    bool screen = previous == (r.screenTexture_ ? r.screenTexture_.get() : nullptr);
    r.setViewport(screen && !whole ? &r.area_ : nullptr);
    r.wholeDisplay_ = whole;
    r.targetW_ = targetW;
    r.targetH_ = targetH;
    r.clips_ = clips;
    r.applyClip();
  }
};

bool SdlRenderer::isFixed(SDL_Texture* texture) const {
  // A target or streaming texture may be drawn into again.
  int access = 0;
  return texture && SDL_QueryTexture(texture, nullptr, &access, nullptr, nullptr) == 0 &&
         access == SDL_TEXTUREACCESS_STATIC;
}

TextureHandle SdlRenderer::shapeTexture(int width, int height, const std::vector<Vertex>& vertices,
                                        SDL_Texture* texture) {
  TextureHandle t = makeTargetTexture(width, height);
  if (!t) return nullptr;
  DisplayReadScope keep(*this);  // the target, viewport and clip in use are put back after
  SDL_SetRenderTarget(renderer_, t.get());
  SDL_RenderSetViewport(renderer_, nullptr);
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
  SDL_RenderClear(renderer_);
  scratch_.resize(vertices.size());
  for (size_t i = 0; i < vertices.size(); ++i)
    scratch_[i] = {{vertices[i].position.x, vertices[i].position.y},
                   toSdl(vertices[i].color),
                   {vertices[i].uv.x, vertices[i].uv.y}};
  // Written, not blended: the texture keeps the shape's own colour and alpha, and copying it
  // later blends it exactly once, as drawing its triangles would.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  if (texture) {
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
  }
  SDL_RenderGeometry(renderer_, texture, scratch_.data(), static_cast<int>(scratch_.size()), nullptr, 0);
  if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  return t;
}

const Sprite* SdlRenderer::sprite(const std::string& name) {
  atlas_.loadOnce(*this);
  return atlas_.find(name);
}

const Sprite* SdlRenderer::addSprite(const std::string& name, SDL_Surface* surface, float pixelsPerUnit, Vec2 pivot) {
  atlas_.loadOnce(*this);  // so a later first lookup does not load over it
  Sprite s;
  s.name = name;
  s.page = textureFromSurface(surface);
  if (!s.page) return nullptr;
  s.w = surface->w;
  s.h = surface->h;
  s.pixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : 100;
  s.pivot = pivot;
  return atlas_.add(std::move(s));
}

// ---- drawing -------------------------------------------------------------------------------

void SdlRenderer::drawGeometry(SDL_Texture* texture, const std::vector<Vertex>& vertices,
                               const std::vector<int>& indices) {
  if (clipEmpty_ || vertices.empty()) return;
  scratch_.resize(vertices.size());
  for (size_t i = 0; i < vertices.size(); ++i) {
    const Vertex& v = vertices[i];
    scratch_[i] = {{v.position.x, v.position.y}, toSdl(v.color), {v.uv.x, v.uv.y}};
  }
  if (texture) {
    // Resets the tint that drawSprite() may have left on this shared texture; here the colour
    // comes from the vertices alone.
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
  } else {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);  // flat triangles use the draw mode
  }
  SDL_RenderGeometry(renderer_, texture, scratch_.data(), static_cast<int>(scratch_.size()),
                     indices.empty() ? nullptr : indices.data(), static_cast<int>(indices.size()));
}

void SdlRenderer::drawSprite(const Sprite& sprite, const Vec2 corners[4], Color tint, bool flipX, bool flipY) {
  SDL_Texture* tex = sprite.page.get();
  if (!tex || clipEmpty_ || tint.a <= 0) return;
  Vec2 e = corners[1] - corners[0];  // along the picture's bottom edge
  Vec2 f = corners[3] - corners[0];  // up the picture's left edge
  float ew = e.length(), fh = f.length();
  if (ew < 1e-3f || fh < 1e-3f) return;
  Vec2 far = corners[0] + e + f;
  bool rectangle = std::fabs(Vec2::dot(e, f)) <= 1e-3f * ew * fh && (far - corners[2]).length() < 0.5f;
  if (rectangle) {
    // A rotated rectangle: SDL's copy path filters and scales better than the triangle path,
    // especially in the software renderer.
    bool mirrored = cross(e, f) > 0;  // y points down on screen, so an unmirrored quad turns clockwise
    if (mirrored) flipY = !flipY;
    Vec2 c = (corners[0] + corners[2]) * 0.5f;
    SDL_FRect dst{c.x - ew * 0.5f, c.y - fh * 0.5f, ew, fh};
    SDL_Rect src{sprite.x, sprite.y, sprite.w, sprite.h};
    double angle = std::atan2(e.y, e.x) * kRad2Deg;
    int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
    SDL_SetTextureColorMod(tex, colorByte(tint.r), colorByte(tint.g), colorByte(tint.b));
    SDL_SetTextureAlphaMod(tex, colorByte(tint.a));
    // Upright and unflipped (most of the canvas): the plain copy, which the software renderer
    // blits straight into the target; its rotating copy goes through two scratch pictures.
    if (flip == 0 && std::fabs(e.y) <= 1e-3f * ew && e.x > 0) {
      if (!copyKept(tex, src, dst, tint)) SDL_RenderCopyF(renderer_, tex, &src, &dst);
    } else {
      SDL_RenderCopyExF(renderer_, tex, &src, &dst, angle, nullptr, static_cast<SDL_RendererFlip>(flip));
    }
    return;
  }
  int tw = 0, th = 0;
  SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
  float u0 = float(sprite.x) / tw, u1 = float(sprite.x + sprite.w) / tw;
  float vTop = float(sprite.y) / th, vBottom = float(sprite.y + sprite.h) / th;
  if (flipX) std::swap(u0, u1);
  if (flipY) std::swap(vTop, vBottom);
  std::vector<Vertex> quad{{corners[0], tint, {u0, vBottom}},
                           {corners[1], tint, {u1, vBottom}},
                           {corners[2], tint, {u1, vTop}},
                           {corners[3], tint, {u0, vTop}}};
  static const std::vector<int> indices{0, 1, 2, 0, 2, 3};
  drawGeometry(tex, quad, indices);
}

bool SdlRenderer::copyKept(SDL_Texture* tex, const SDL_Rect& src, const SDL_FRect& dst, Color tint) {
  if (!software_) return false;  // a graphics card scales and tints as it copies
  const int w = int(std::lround(dst.w)), h = int(std::lround(dst.h));
  const SDL_Color c = toSdl(tint);
  const bool plain = c.r == 255 && c.g == 255 && c.b == 255 && c.a == 255;
  if ((plain && w == src.w && h == src.h) || w * h < 32 * 32) return false;
  // Only the part on the target is kept (a background larger than the screen).
  const SDL_Rect whole{int(std::lround(dst.x)), int(std::lround(dst.y)), w, h};
  const SDL_Rect shown = intersect(whole, SDL_Rect{0, 0, targetW_, targetH_});
  if (shown.w <= 0 || shown.h <= 0) return true;  // off the target: nothing to draw
  if (shown.w * shown.h > kMaxKeptCopyPixels) return false;
  if (!isFixed(tex)) return false;
  uint64_t key = mixKey(reinterpret_cast<uintptr_t>(tex), uint64_t(uint32_t(src.x)) << 32 | uint32_t(src.y));
  key = mixKey(key, uint64_t(uint32_t(src.w)) << 32 | uint32_t(src.h));
  key = mixKey(key, uint64_t(uint32_t(w)) << 32 | uint32_t(h));
  key = mixKey(key, uint64_t(c.r) << 24 | uint64_t(c.g) << 16 | uint64_t(c.b) << 8 | c.a);
  key = mixKey(key, uint64_t(uint32_t(shown.x - whole.x)) << 32 | uint32_t(shown.y - whole.y));
  key = mixKey(key, uint64_t(uint32_t(shown.w)) << 32 | uint32_t(shown.h));
  const KeptTextures::Entry* kept = copies_.find(
      key,
      [&] {
        KeptTextures::Entry made{makeTargetTexture(shown.w, shown.h), shown.w, shown.h};
        if (!made.texture) return made;
        DisplayReadScope keep(*this);
        SDL_SetRenderTarget(renderer_, made.texture.get());
        SDL_RenderSetViewport(renderer_, nullptr);
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
        SDL_RenderClear(renderer_);
        // Scaled and tinted once, written as it is; the copies after are blended without a tint.
        SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_NONE);
        const SDL_FRect placed{float(whole.x - shown.x), float(whole.y - shown.y), float(w), float(h)};
        SDL_RenderCopyF(renderer_, tex, &src, &placed);
        SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
        return made;
      },
      KeptTextures::framesBeforeKeeping(shown.w * shown.h));
  if (!kept) return false;
  SDL_Texture* copy = kept->texture.get();
  SDL_SetTextureColorMod(copy, 255, 255, 255);
  SDL_SetTextureAlphaMod(copy, 255);
  SDL_RenderCopy(renderer_, copy, nullptr, &shown);
  return true;
}

void SdlRenderer::fillRect(const Rect& pixels, Color color) {
  if (clipEmpty_ || color.a <= 0) return;
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_Color c = toSdl(color);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  SDL_FRect r{pixels.x, pixels.y, pixels.w, pixels.h};
  SDL_RenderFillRectF(renderer_, &r);
}

void SdlRenderer::pushClip(const Rect& pixels) {
  // Rounds outwards so that partly covered pixels stay visible: x = 10.4 and w = 5.2 span 10 to
  // 16, a width of 6.
  SDL_Rect r{static_cast<int>(std::floor(pixels.x)), static_cast<int>(std::floor(pixels.y)),
             static_cast<int>(std::ceil(pixels.x + pixels.w) - std::floor(pixels.x)),
             static_cast<int>(std::ceil(pixels.y + pixels.h) - std::floor(pixels.y))};
  r.w = std::max(0, r.w);
  r.h = std::max(0, r.h);
  // Each entry is already cut by those beneath it, so applyClip() needs only the last one and a
  // pop brings back the enclosing clip.
  clips_.push_back(clips_.empty() ? r : intersect(clips_.back(), r));
  applyClip();
}

void SdlRenderer::popClip() {
  if (!clips_.empty()) clips_.pop_back();
  applyClip();
}

void SdlRenderer::applyClip() {
  if (clips_.empty()) {
    clipEmpty_ = false;
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  const SDL_Rect& r = clips_.back();
  // SDL treats an empty clip as "no clip", so an empty intersection is handled here: draw nothing.
  clipEmpty_ = r.w <= 0 || r.h <= 0;
  if (!clipEmpty_) SDL_RenderSetClipRect(renderer_, &r);
}

// ---- frame -----------------------------------------------------------------------------------

void SdlRenderer::clear(Color color) {
  SDL_Color c = toSdl(color);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  // Off-screen textures and the undivided display can be cleared in full; only a screen limited to
  // area_ goes on to the fill below.
  if (wholeDisplay_ || SDL_GetRenderTarget(renderer_) != (screenTexture_ ? screenTexture_.get() : nullptr)) {
    SDL_RenderClear(renderer_);
    return;
  }
  // SDL clears a whole target whatever the viewport: the screen's area is filled instead.
  SDL_Rect r{0, 0, area_.w, area_.h};
  // The fill has to act like a clear: no clip may hold it back, and without blending the colour
  // replaces what was there, alpha included. The rectangle starts at 0, 0 because the viewport
  // already supplies the area's offset.
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_RenderFillRect(renderer_, &r);
  applyClip();
}

void SdlRenderer::present() {
  shapes_.endFrame();
  copies_.endFrame();
  if (isHeadless())
    SDL_RenderFlush(renderer_);
  else
    SDL_RenderPresent(renderer_);
}

void SdlRenderer::setTarget(RenderTexture* target) {
  if (!target) {
    bindScreen();
    return;
  }
  if (!target->ensure(*this)) return;
  SDL_SetRenderTarget(renderer_, target->texture());
  // No screen area applies inside a texture, so its full size is used and reported through width()
  // and height().
  wholeDisplay_ = true;
  setViewport(nullptr);
  targetW_ = target->width();
  targetH_ = target->height();
  clips_.clear();
  applyClip();
}

SurfacePtr SdlRenderer::capture() {
  if (beforeRead_) beforeRead_();
  SurfacePtr out(SDL_CreateRGBSurfaceWithFormat(0, displayW_, displayH_, 32, SDL_PIXELFORMAT_RGBA32));
  {
    DisplayReadScope whole(*this);
    if (out && SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, out->pixels, out->pitch) != 0)
      out.reset();
  }
  // The screen is opaque: blending translucent art leaves the software renderer's alpha channel
  // slightly short of full in places, which would show as holes in a saved picture.
  if (out)
    for (int y = 0; y < out->h; ++y) {
      Uint8* row = static_cast<Uint8*>(out->pixels) + y * out->pitch;
      for (int x = 0; x < out->w; ++x) row[x * 4 + 3] = 255;
    }
  return out;
}

Pixel SdlRenderer::readPixel(int x, int y) {
  if (x < 0 || y < 0 || x >= displayW_ || y >= displayH_) return {};
  if (beforeRead_) beforeRead_();
  SDL_Rect r{x, y, 1, 1};
  uint8_t rgba[4] = {0, 0, 0, 0};
  {
    DisplayReadScope whole(*this);
    SDL_RenderReadPixels(renderer_, &r, SDL_PIXELFORMAT_RGBA32, rgba, 4);
  }
  return {rgba[0], rgba[1], rgba[2], 255};  // opaque, as capture() explains
}

bool SdlRenderer::savePng(const std::string& path, std::string* error) {
  SurfacePtr shot = capture();
  if (!shot) {
    if (error) *error = std::string("cannot read the frame back: ") + SDL_GetError();
    return false;
  }
  return writePng(shot.get(), path, error);
}

}  // namespace gf
