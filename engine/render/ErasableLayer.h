#pragma once
// A cover that a finger rubs away: a render texture holding the cover's picture, into which every
// stroke is drawn as transparent (a round-ended band from one pointer sample to the next, so a
// fast stroke leaves no gaps), and a grid of cells kept alongside that gives the share rubbed away
// without reading pixels back. Show it with Image::setSprite(*layer.update(renderer)).
//
//   ErasableLayer cover(420, 260);
//   cover.setCover("UI/scratch_cover");
//   cover.eraseSegment({10, 10}, {200, 40}, 24);   // picture pixels, origin top-left, y down
//   if (cover.erasedFraction() >= 0.65f) ...
#include <string>
#include <vector>

#include "engine/render/RenderTexture.h"

namespace gf {

class ErasableLayer {
 public:
  // `cell`: the side, in picture pixels, of one cell of the measuring grid.
  ErasableLayer(int width, int height, int cell = 4);

  int width() const { return texture_.width(); }
  int height() const { return texture_.height(); }
  // The picture drawn over the whole layer at every reset (a flat grey without one).
  void setCover(const std::string& spriteName) { cover_ = spriteName; }

  // Everything covered again.
  void reset();
  // Rubs away every point within `radius` of the segment a-b.
  void eraseSegment(Vec2 a, Vec2 b, float radius);
  // 0 (untouched) .. 1 (all gone), by cells whose centre a stroke has reached.
  float erasedFraction() const;
  bool covered(Vec2 p) const;  // is the cell under p still covered?

  // Draws what changed into the texture (the cover after a reset, then the strokes) and returns
  // the picture; null without a renderer that can draw off screen. Call it before the frame draws.
  const Sprite* update(Renderer* renderer);

 private:
  struct Stroke {
    Vec2 a, b;
    float radius;
  };
  void drawStrokes(Renderer& renderer);

  RenderTexture texture_;
  std::string cover_;
  int cell_, cols_, rows_;
  std::vector<unsigned char> cells_;  // 1 covered
  int coveredCells_ = 0;
  std::vector<Stroke> pending_;
  bool coverDrawn_ = false;
};

}  // namespace gf
