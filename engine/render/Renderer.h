#pragma once
// The drawing back end: one SDL renderer over the window, or over an in-memory surface when
// headless. World renderers (sprites, lines, particles, liquid) and the UI canvas all draw through
// it, in screen pixels with the origin at the top-left corner, y down (SDL's convention); the
// camera turns world units into these pixels.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace gf {

class ShapeCache;

// A texture owned by the renderer; shared so cached text and atlas pages free themselves.
using TextureHandle = std::shared_ptr<SDL_Texture>;

// A picture cut from an atlas page.
struct Sprite {
  std::string name;  // "Balls/72"
  TextureHandle page;
  int x = 0, y = 0, w = 0, h = 0;  // rectangle on the page, pixels
  float pixelsPerUnit = 200;       // page pixels per world unit
  Vec2 pivot{0.5f, 0.5f};          // 0..1 from the bottom-left of the picture
  Vec2 worldSize() const { return {w / pixelsPerUnit, h / pixelsPerUnit}; }
};

// A textured or plain vertex in screen pixels.
struct Vertex {
  Vec2 position;
  Color color{1, 1, 1, 1};
  Vec2 uv;  // 0..1 on the texture
};

class Renderer {
 public:
  virtual ~Renderer() = default;
  static Renderer* current();  // null when nothing renders (pure logic tests)

  virtual int width() const = 0;  // target size in pixels
  virtual int height() const = 0;
  virtual SDL_Renderer* sdl() const = 0;

  virtual TextureHandle textureFromSurface(SDL_Surface* surface) = 0;
  // A texture that can be drawn into (off-screen targets); null when the back end cannot.
  virtual TextureHandle makeTargetTexture(int width, int height) = 0;
  // `vertices` (in the new texture's pixels; textured by `texture` unless null) written into a
  // transparent texture as they are, not blended: a shape drawn once to be copied after. Null when
  // the back end cannot.
  virtual TextureHandle shapeTexture(int /*width*/, int /*height*/, const std::vector<Vertex>& /*vertices*/,
                                     SDL_Texture* /*texture*/ = nullptr) {
    return nullptr;
  }
  // Whether a texture's pixels never change after it is made (atlas pages, text, pictures), so
  // that what is drawn from it can be kept.
  virtual bool isFixed(SDL_Texture* /*texture*/) const { return false; }
  // The shapes this renderer keeps as textures; null when it keeps none.
  virtual ShapeCache* shapes() { return nullptr; }
  // Sprite by name from the atlases; null when there is none (the caller draws nothing).
  virtual const Sprite* sprite(const std::string& name) = 0;

  // Triangles; texture may be null for flat colour. Indices may be empty (consecutive triples).
  virtual void drawGeometry(SDL_Texture* texture, const std::vector<Vertex>& vertices,
                            const std::vector<int>& indices = {}) = 0;
  // A sprite on the quad `corners` (bottom-left, bottom-right, top-right, top-left in screen px).
  virtual void drawSprite(const Sprite& sprite, const Vec2 corners[4], Color tint, bool flipX = false,
                          bool flipY = false) = 0;
  virtual void fillRect(const Rect& pixels, Color color) = 0;
  // Clipping to a screen rectangle, nested (intersected with the enclosing clip).
  virtual void pushClip(const Rect& pixels) = 0;
  virtual void popClip() = 0;

 protected:
  // The back end that owns the frame registers itself while it lives.
  static void setCurrent(Renderer* renderer);
};

// Float colour (0..1) to 8-bit channels, clamped.
inline unsigned char colorByte(float v) { return static_cast<unsigned char>(clamp01(v) * 255.0f + 0.5f); }

}  // namespace gf
