#pragma once
// Where the game's screen sits in the display (the window's drawable or a headless picture): a
// game made for one shape of screen keeps that shape in any window. The screen is the largest
// centred rectangle of the display whose height / width lies within [minTallness, maxTallness];
// the rest of the display is surround, which the renderer fills. Zero bounds are open.
//
//   ScreenFit portrait{16.0f / 9.0f, 2.4f};
//   PixelRect r = portrait.areaIn(1920, 1080);  // {656, 0, 608, 1080}
namespace gf {

// Pixels with the origin at the display's top-left corner, y down.
struct PixelRect {
  int x = 0, y = 0, w = 0, h = 0;
  bool operator==(const PixelRect&) const = default;
};

struct ScreenFit {
  float minTallness = 0;  // height / width at least this: wider displays get side bands
  float maxTallness = 0;  // at most this: taller displays get bands above and below

  PixelRect areaIn(int displayWidth, int displayHeight) const;
  bool open() const { return minTallness <= 0 && maxTallness <= 0; }
};

}  // namespace gf
