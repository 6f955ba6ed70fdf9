#pragma once
// Breaking a text into lines that fit a width, measuring it, and rendering it into a picture.
// Lines break at spaces (and inside a word only when the word alone is too wide, never before a
// combining mark); each line is shaped by SDL_ttf's HarfBuzz in the script's direction, so a
// right-to-left line reads from the right.
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/SdlRenderer.h"
#include "engine/text/Script.h"

namespace gf {

struct TextStyle {
  std::string family;  // empty: the library's default face
  bool bold = false;
  int pixelSize = 32;
  float lineSpacing = 1;
};

struct TextLine {
  std::string text;
  int width = 0;  // pixels
};

struct TextBlock {
  bool ok = false;  // false: no font could be opened
  ScriptInfo script;
  std::vector<TextLine> lines;
  int lineHeight = 0;        // pixels from one baseline to the next
  int width = 0;             // widest line
  int height = 0;            // all lines
  bool wordsBroken = false;  // a word wider than the wrap width was split
};

enum class TextAlign { Left, Center, Right };

class TextLayout {
 public:
  // `wrapWidth` <= 0: no wrapping (only explicit newlines break).
  static TextBlock layout(std::string_view text, const TextStyle& style, int wrapWidth);
  // White glyphs on transparent (tinted when drawn); null for an empty or failed block.
  static SurfacePtr render(const TextBlock& block, const TextStyle& style, TextAlign align);
  // The largest pixel size in [minSize, maxSize] at which the text fits `boxW` x `boxH`
  // (wrapped to boxW when `wrap`; one line fits by its width alone); minSize when none does.
  static int bestFitSize(std::string_view text, TextStyle style, int boxW, int boxH, int minSize, int maxSize,
                         bool wrap);
};

}  // namespace gf
