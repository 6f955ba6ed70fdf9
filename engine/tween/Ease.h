#pragma once
// Easing curves: map a tween's linear progress (0..1) to the eased progress. Back curves overshoot
// outside 0..1 on purpose; every curve gives exactly 0 at 0 and 1 at 1.
namespace gf {

enum class Ease {
  Linear,
  InQuad,
  OutQuad,  // the default of every tween
  InOutQuad,
  OutCubic,
  InOutSine,
  InBack,
  OutBack,
  OutBounce,
  InOutCirc,
};

float evaluateEase(Ease ease, float t);

}  // namespace gf
