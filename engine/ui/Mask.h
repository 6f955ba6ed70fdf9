#pragma once
// Clips the descendants of its element to the element's rectangle, for drawing and for the
// pointer. The clip is the rectangle's screen bounds (masks are meant for unrotated viewports).
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace gf {

class RectTransform;

class Mask : public Behaviour {
 public:
  bool showMaskGraphic = true;  // draw the element's own image

  RectTransform* rectTransform() const;
  // Screen bounds of the rectangle, pixels, y up.
  Rect clipRect() const;
};

}  // namespace gf
