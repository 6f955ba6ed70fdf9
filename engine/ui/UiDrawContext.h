#pragma once
// What a UI element needs while the canvas draws it: the renderer, the flip from canvas space
// (y up) to the renderer's pixels (y down), the alpha inherited from canvas groups, and for
// shadow passes an offset and a flat colour.
#include <vector>

#include "engine/render/Renderer.h"

namespace gf {

struct UiDrawContext {
  Renderer* renderer = nullptr;  // null: geometry only (tests, measuring)
  float screenHeight = 0;
  float alpha = 1;
  // Shadow pass: everything drawn moved by `offset` (pixels, y up) in `shadowColor`.
  bool shadowPass = false;
  Vec2 offset{};
  Color shadowColor = Color::black();
  std::vector<Vertex> scratch;  // reused between elements
  // Inside a mask: its rectangle (canvas space), within which anything drawn can be seen.
  bool culling = false;
  Rect visible{};

  Vec2 toPixels(Vec2 canvas) const { return {canvas.x + offset.x, screenHeight - canvas.y - offset.y}; }
  Rect toPixels(const Rect& canvas) const { return {canvas.x, screenHeight - canvas.y - canvas.h, canvas.w, canvas.h}; }
  // The colour a vertex of `base` gets in this pass.
  Color shade(Color base) const {
    return shadowPass ? Color{shadowColor.r, shadowColor.g, shadowColor.b, shadowColor.a * base.a} : base;
  }
};

}  // namespace gf
