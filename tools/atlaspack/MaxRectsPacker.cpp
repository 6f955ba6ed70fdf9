#include "MaxRectsPacker.h"

#include <algorithm>
#include <climits>

namespace atlaspack {

MaxRectsPacker::MaxRectsPacker(int width, int height) { free_.push_back({0, 0, width, height}); }

bool MaxRectsPacker::insert(int w, int h, Rect& out) {
  int bestShort = INT_MAX, bestLong = INT_MAX;
  bool found = false;
  for (const Rect& f : free_) {
    if (w > f.w || h > f.h) continue;
    int leftW = f.w - w, leftH = f.h - h;
    int shortSide = std::min(leftW, leftH), longSide = std::max(leftW, leftH);
    // Ties go to the topmost, then leftmost spot so the output does not depend on list order quirks.
    bool better =
        shortSide < bestShort || (shortSide == bestShort && longSide < bestLong) ||
        (found && shortSide == bestShort && longSide == bestLong && (f.y < out.y || (f.y == out.y && f.x < out.x)));
    if (better) {
      out = {f.x, f.y, w, h};
      bestShort = shortSide;
      bestLong = longSide;
      found = true;
    }
  }
  if (!found) return false;
  splitFreeRects(out);
  pruneFreeRects();
  usedW_ = std::max(usedW_, out.x + out.w);
  usedH_ = std::max(usedH_, out.y + out.h);
  return true;
}

void MaxRectsPacker::splitFreeRects(const Rect& used) {
  std::vector<Rect> next;
  next.reserve(free_.size() + 4);
  for (const Rect& f : free_) {
    if (!f.intersects(used)) {
      next.push_back(f);
      continue;
    }
    // Keep the up to four maximal pieces of f that lie outside the used area.
    if (used.x > f.x) next.push_back({f.x, f.y, used.x - f.x, f.h});
    if (used.x + used.w < f.x + f.w) next.push_back({used.x + used.w, f.y, f.x + f.w - used.x - used.w, f.h});
    if (used.y > f.y) next.push_back({f.x, f.y, f.w, used.y - f.y});
    if (used.y + used.h < f.y + f.h) next.push_back({f.x, used.y + used.h, f.w, f.y + f.h - used.y - used.h});
  }
  free_ = std::move(next);
}

void MaxRectsPacker::pruneFreeRects() {
  std::vector<bool> dead(free_.size(), false);
  for (size_t i = 0; i < free_.size(); ++i) {
    if (dead[i]) continue;
    for (size_t j = 0; j < free_.size(); ++j) {
      if (i == j || dead[j]) continue;
      if (free_[j].contains(free_[i])) {
        dead[i] = true;
        break;
      }
    }
  }
  std::vector<Rect> kept;
  for (size_t i = 0; i < free_.size(); ++i)
    if (!dead[i]) kept.push_back(free_[i]);
  free_ = std::move(kept);
}

}  // namespace atlaspack
