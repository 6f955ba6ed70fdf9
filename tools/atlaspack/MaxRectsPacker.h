#pragma once
// Places rectangles on fixed-size pages with the MaxRects best-short-side-fit rule: it keeps the list
// of maximal free rectangles, so mixed sizes (balls, glasses, tall backgrounds) pack tightly.
#include <vector>

namespace atlaspack {

struct Rect {
  int x = 0, y = 0, w = 0, h = 0;
  bool contains(const Rect& o) const { return o.x >= x && o.y >= y && o.x + o.w <= x + w && o.y + o.h <= y + h; }
  bool intersects(const Rect& o) const { return o.x < x + w && x < o.x + o.w && o.y < y + h && y < o.y + o.h; }
};

class MaxRectsPacker {
 public:
  MaxRectsPacker(int width, int height);

  // Reserves a w x h area and returns true with its place in out, or false when it does not fit.
  bool insert(int w, int h, Rect& out);

  // The smallest width and height that hold everything placed so far.
  int usedWidth() const { return usedW_; }
  int usedHeight() const { return usedH_; }

 private:
  void splitFreeRects(const Rect& used);
  void pruneFreeRects();

  std::vector<Rect> free_;
  int usedW_ = 0, usedH_ = 0;
};

}  // namespace atlaspack
