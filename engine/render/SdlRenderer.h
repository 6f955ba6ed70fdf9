#pragma once
// The SDL back end of Renderer: over a window (accelerated when the system offers it, drawn at
// the drawable size so high-DPI screens stay sharp) or headless: the software renderer drawing
// into an in-memory picture of the screen size, which tests read back and tools save as PNG.
// Headless, the screen is a target texture (a plain surface inside the software renderer), so a
// new screen size never invalidates the textures already made.
#include <SDL.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ScreenFit.h"
#include "engine/render/PictureFile.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShapeCache.h"
#include "engine/render/SpriteAtlas.h"

namespace gf {

class RenderTexture;

struct Pixel {
  uint8_t r = 0, g = 0, b = 0, a = 0;
  bool operator==(const Pixel&) const = default;
};

class SdlRenderer : public Renderer {
 public:
  // Throws std::runtime_error when SDL cannot make the renderer.
  static std::unique_ptr<SdlRenderer> headless(int width, int height);
  static std::unique_ptr<SdlRenderer> forWindow(SDL_Window* window);
  ~SdlRenderer() override;
  SdlRenderer(const SdlRenderer&) = delete;
  SdlRenderer& operator=(const SdlRenderer&) = delete;

  // Renderer
  int width() const override { return targetW_; }
  int height() const override { return targetH_; }
  SDL_Renderer* sdl() const override { return renderer_; }
  TextureHandle textureFromSurface(SDL_Surface* surface) override;
  TextureHandle makeTargetTexture(int width, int height) override;
  TextureHandle shapeTexture(int width, int height, const std::vector<Vertex>& vertices,
                             SDL_Texture* texture = nullptr) override;
  bool isFixed(SDL_Texture* texture) const override;
  // Kept only by the software renderer: a graphics card draws the triangles as fast as it copies.
  ShapeCache* shapes() override { return software_ ? &shapes_ : nullptr; }
  const Sprite* sprite(const std::string& name) override;
  void drawGeometry(SDL_Texture* texture, const std::vector<Vertex>& vertices,
                    const std::vector<int>& indices = {}) override;
  void drawSprite(const Sprite& sprite, const Vec2 corners[4], Color tint, bool flipX = false,
                  bool flipY = false) override;
  void fillRect(const Rect& pixels, Color color) override;
  void pushClip(const Rect& pixels) override;
  void popClip() override;

  // Frame.
  bool isHeadless() const { return window_ == nullptr; }
  // Size of the display (window drawable or headless picture), whatever the current target.
  int displayWidth() const { return displayW_; }
  int displayHeight() const { return displayH_; }
  // Headless: a new display picture of this size. Window: re-reads the drawable size.
  void resize(int width, int height);
  // The part of the display the screen target draws into (the whole display unless set); drawing
  // to the screen is placed and clipped there.
  void setScreenArea(PixelRect area);
  PixelRect screenArea() const { return area_; }
  // Clears the current target; on the screen only its area, so the surround stays.
  void clear(Color color);
  void present();
  // Draws into `target` until set back to null (the screen). Makes the texture on first use.
  void setTarget(RenderTexture* target);
  // Draws on the whole display, surround included, until the next setTarget.
  void setDisplayTarget();

  // Called before the frame is read back: a headless render system draws a frame it skipped.
  void setBeforeRead(std::function<void()> fn) { beforeRead_ = std::move(fn); }
  // Reading the frame back (the whole display).
  SurfacePtr capture();           // RGBA32 copy of the display
  Pixel readPixel(int x, int y);  // display pixels, top-left origin; out of range gives a zero pixel
  bool savePng(const std::string& path, std::string* error = nullptr);

  SpriteAtlas& atlas() { return atlas_; }
  // Adds a picture as a sprite (whole surface), e.g. for generated art and tests.
  const Sprite* addSprite(const std::string& name, SDL_Surface* surface, float pixelsPerUnit = 100,
                          Vec2 pivot = {0.5f, 0.5f});

 private:
  SdlRenderer() = default;
  struct DisplayReadScope;  // the whole display bound for reading, the drawing state put back after
  void makeScreenTexture(int width, int height);
  void applyClip();
  void refreshScreenSize();
  void bindScreen();
  void bindDisplay(bool wholeDisplay);
  void setViewport(const PixelRect* area);
  TextureHandle own(SDL_Texture* texture);
  // Draws a scaled or tinted copy of a picture that never changes from a texture made once at
  // that size and tint (the software renderer blends it many times faster); false when the plain
  // copy should be drawn instead.
  bool copyKept(SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& dst, Color tint);
  static constexpr int kMaxKeptCopyPixels = 2200 * 1100;

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  bool software_ = true;                                        // SDL's software renderer (always, headless)
  SDL_Surface* surface_ = nullptr;                              // headless: the software renderer's own (tiny) surface
  TextureHandle screenTexture_;                                 // headless: the screen
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);  // textures outliving us skip destroy
  int displayW_ = 0, displayH_ = 0;
  PixelRect area_;
  bool wholeDisplay_ = true;  // the bound target is the display without an area
  int targetW_ = 0, targetH_ = 0;
  std::vector<SDL_Rect> clips_;
  bool clipEmpty_ = false;
  std::vector<SDL_Vertex> scratch_;
  SpriteAtlas atlas_;
  ShapeCache shapes_;
  KeptTextures copies_;
  std::function<void()> beforeRead_;
};

}  // namespace gf
