#pragma once
// Tweens of a UI element's anchored position: it stays put relative to its anchors when a layout
// resizes its parent, where a tween of the local position would not.
//   doAnchorPosY(rect, 20, 0.2f).setEase(Ease::OutQuad);
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace gf {

class RectTransform;

Tween doAnchorPos(RectTransform& rect, Vec2 to, float duration);
Tween doAnchorPosY(RectTransform& rect, float to, float duration);

}  // namespace gf
