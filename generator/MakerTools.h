#pragma once
// Small helpers the piece makers share: random signs, boxes, the drop range and the loop that
// tries a placement until it fits clear of a draft's pieces.
#include <algorithm>
#include <vector>

#include "generator/PieceKit.h"
#include "generator/PieceMakers.h"

namespace glassfall::gen::makers {

inline float sign(Rng& rng) { return rng() % 2 ? 1.0f : -1.0f; }
inline float dropNear(float x) { return std::clamp(x, -kDropLimit, kDropLimit); }
inline Box around(float x, float y, float rx, float ry) { return {x - rx, y - ry, x + rx, y + ry}; }
inline bool onScreen(const Box& b) { return b.x0 > -2.9f && b.x1 < 2.9f && b.y0 > -3.9f && b.y1 < 3.0f; }

// A glass on `crates` light, slippery crates whose centre stands at `cx` on a shelf top `floor`,
// added to `out` and `probe`: what pushes the crates carries the glass with them. The crates are
// chain links.
void standTower(LevelDraft& probe, std::vector<DraftPiece>& out, float cx, float floor, int crates);

// Tries `place` until it fits clear of the draft's pieces.
template <class F>
bool fit(LevelDraft& d, F place) {
  for (int tries = 0; tries < 20; ++tries) {
    std::vector<DraftPiece> pieces;
    float x = 0;
    if (!place(pieces, x)) continue;
    bool clear = true;
    for (const auto& p : pieces) {
      clear = clear && onScreen(p.bounds);
      // A turned plank or a swing keeps its finer cover clear, not the box around it.
      if (p.parts.empty()) clear = clear && d.isClear(p.bounds, 0.3f);
      for (const Box& part : p.parts) clear = clear && d.isClear(part, 0.3f);
    }
    if (!clear) continue;
    for (auto& p : pieces) d.pieces.push_back(std::move(p));
    return true;
  }
  return false;
}

}  // namespace glassfall::gen::makers
