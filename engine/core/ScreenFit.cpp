#include "engine/core/ScreenFit.h"

#include <algorithm>
#include <cmath>

namespace gf {

PixelRect ScreenFit::areaIn(int displayWidth, int displayHeight) const {
  int w = std::max(1, displayWidth), h = std::max(1, displayHeight);
  int aw = w, ah = h;
  float tall = float(h) / float(w);
  // Rounded to whole pixels, never past the display; a sliver is still one pixel.
  if (minTallness > 0 && tall < minTallness) aw = std::clamp(int(std::lround(h / minTallness)), 1, w);
  if (maxTallness > 0 && tall > maxTallness) ah = std::clamp(int(std::lround(w * maxTallness)), 1, h);
  return {(w - aw) / 2, (h - ah) / 2, aw, ah};
}

}  // namespace gf
