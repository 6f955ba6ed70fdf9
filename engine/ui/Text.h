#pragma once
// A text element: the string, its size (in the element's units, scaled to screen pixels with the
// canvas so glyphs stay sharp), colour, alignment in its rectangle, wrapping, best fit and
// overflow. The face and direction come from the text's script (FontLibrary). Glyphs are rendered
// white once into a texture and tinted when drawn, so a colour or alpha change costs nothing; the
// texture is rebuilt only when the text, face, pixel size, wrap width or alignment change.
#include <string>

#include "engine/text/TextLayout.h"
#include "engine/ui/Graphic.h"

namespace gf {

class Text : public Graphic {
 public:
  enum class Anchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
  };
  enum class HorizontalOverflow { Wrap, Overflow };
  enum class VerticalOverflow { Truncate, Overflow };

  std::string text;
  float fontSize = 40;
  std::string font;  // family; empty: the UI face
  bool bold = false;
  Anchor alignment = Anchor::UpperLeft;
  HorizontalOverflow horizontalOverflow = HorizontalOverflow::Wrap;
  VerticalOverflow verticalOverflow = VerticalOverflow::Truncate;
  float lineSpacing = 1;
  // Best fit: the largest size between the two that fits the rectangle; fontSize is ignored.
  bool resizeTextForBestFit = false;
  float resizeTextMinSize = 10;
  float resizeTextMaxSize = 40;

  // The size the text is drawn at (after best fit), in the element's units.
  float resolvedFontSize();
  // The laid-out lines, in screen pixels.
  const TextBlock& layoutBlock();
  // Unwrapped size of the text at fontSize, in the element's units.
  Vec2 preferredSize() override;
  // How the text, at the size it is drawn, fits its rectangle (screen pixels): the whole text,
  // before any line is dropped. Fits when it is no wider than the box, no word is split (but in
  // a script written without spaces), and it is no taller, unless it is one line (a single line
  // is drawn whole, centred on its box).
  struct Fit {
    int boxW = 0, boxH = 0, width = 0, height = 0, lines = 0;
    bool wordsBroken = false, fits = true;
  };
  Fit measureFit();
  // How many times the glyph texture was made (caching is observable).
  int textureBuilds() const { return textureBuilds_; }
  void draw(UiDrawContext& ctx) override;

 private:
  struct LayoutKey {
    std::string text, font;
    bool bold = false, wrap = false, bestFit = false, truncate = false;
    int boxW = 0, boxH = 0, size = 0, minSize = 0, maxSize = 0;
    float lineSpacing = 1;
    bool operator==(const LayoutKey&) const = default;
  };
  void refresh();
  Vec2 pixelScale() const;  // screen pixels per element unit, x and y
  TextStyle style() const;
  TextAlign lineAlign() const;

  LayoutKey layoutKey_;
  bool laidOut_ = false;
  TextBlock block_;
  int pixelSize_ = 0;
  float scaleY_ = 1;

  TextureHandle texture_;
  const Renderer* textureRenderer_ = nullptr;
  LayoutKey textureKey_;
  TextAlign textureAlign_ = TextAlign::Left;
  int texW_ = 0, texH_ = 0;
  int textureBuilds_ = 0;
};

}  // namespace gf
