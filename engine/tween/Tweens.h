#pragma once
// Creating and controlling tweens. Every function here starts its tween at once on the running
// engine; the engine's TweenSystem is added the first time it is needed.
//
//   tweenFloat(image, [=] { return image->alpha(); }, [=](float a) { image->setAlpha(a); }, 1, 0.25f);
//   Tweens::kill("RetryOpen");
//   if (Tweens::isTweening(button)) return;
#include <functional>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace gf {

class TweenSystem;

// Any value through a getter and a setter. The tween is tied to `target` (it is dropped when the
// target dies, and the getter and setter are never called after that); a null target ties it to
// nothing.
Tween tweenFloat(Ref<Object> target, std::function<float()> getter, std::function<void(float)> setter, float to,
                 float duration);
Tween tweenVec2(Ref<Object> target, std::function<Vec2()> getter, std::function<void(Vec2)> setter, Vec2 to,
                float duration);
Tween tweenVec3(Ref<Object> target, std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 to,
                float duration);
Tween tweenColor(Ref<Object> target, std::function<Color()> getter, std::function<void(Color)> setter, Color to,
                 float duration);
// Runs `fn` after `delay` seconds (game time unless setUpdate(true)).
Tween delayedCall(float delay, std::function<void()> fn);
// An empty timeline, started at once; fill it in the same frame.
Sequence sequence();

class Tweens {
 public:
  // The running engine's tween system, added to it if missing.
  static TweenSystem& system();

  // By id or by target (an object, or a transform or other component of it). Each returns how many
  // top-level tweens and sequences it reached; complete = true jumps them to their end first.
  static int kill(std::string_view id, bool complete = false);
  static int killTarget(const Object* target, bool complete = false);
  static int killAll(bool complete = false);
  static int pause(std::string_view id);
  static int play(std::string_view id);
  static int pauseTarget(const Object* target);
  static int playTarget(const Object* target);
  // Is a live tween (or a sequence holding one) animating the object? Paused tweens count unless
  // onlyPlaying is set.
  static bool isTweening(const Object* target, bool onlyPlaying = false);
  static bool isTweening(std::string_view id, bool onlyPlaying = false);
};

}  // namespace gf
