#include "engine/tween/Tweens.h"

#include "engine/core/Engine.h"
#include "engine/tween/SequenceNode.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/ValueTween.h"

namespace gf {

namespace {

template <class T>
Tween startValueTween(Ref<Object> target, std::function<T()> getter, std::function<void(T)> setter, T to,
                      float duration) {
  auto node = std::make_shared<ValueTween<T>>(std::move(getter), std::move(setter), to);
  node->duration = duration > 0 ? duration : 0;
  node->hasTarget = static_cast<bool>(target);
  node->target = std::move(target);
  Tweens::system().add(node);
  return Tween(std::move(node));
}

}  // namespace

Tween tweenFloat(Ref<Object> target, std::function<float()> getter, std::function<void(float)> setter, float to,
                 float duration) {
  return startValueTween<float>(std::move(target), std::move(getter), std::move(setter), to, duration);
}

Tween tweenVec2(Ref<Object> target, std::function<Vec2()> getter, std::function<void(Vec2)> setter, Vec2 to,
                float duration) {
  return startValueTween<Vec2>(std::move(target), std::move(getter), std::move(setter), to, duration);
}

Tween tweenVec3(Ref<Object> target, std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 to,
                float duration) {
  return startValueTween<Vec3>(std::move(target), std::move(getter), std::move(setter), to, duration);
}

Tween tweenColor(Ref<Object> target, std::function<Color()> getter, std::function<void(Color)> setter, Color to,
                 float duration) {
  return startValueTween<Color>(std::move(target), std::move(getter), std::move(setter), to, duration);
}

Tween delayedCall(float delay, std::function<void()> fn) {
  auto node = std::make_shared<TweenNode>();
  node->delay = delay > 0 ? delay : 0;
  node->ease = Ease::Linear;
  node->onComplete = std::move(fn);
  Tweens::system().add(node);
  return Tween(std::move(node));
}

Sequence sequence() {
  auto node = std::make_shared<SequenceNode>();
  Tweens::system().add(node);
  return Sequence(std::move(node));
}

TweenSystem& Tweens::system() {
  Engine& engine = Engine::get();
  if (auto* s = engine.system<TweenSystem>()) return *s;
  return *engine.addSystem<TweenSystem>();
}

int Tweens::kill(std::string_view id, bool complete) { return system().kill(id, complete); }
int Tweens::killTarget(const Object* target, bool complete) { return system().killTarget(target, complete); }
int Tweens::killAll(bool complete) { return system().killAll(complete); }
int Tweens::pause(std::string_view id) { return system().pause(id); }
int Tweens::play(std::string_view id) { return system().play(id); }
int Tweens::pauseTarget(const Object* target) { return system().pauseTarget(target); }
int Tweens::playTarget(const Object* target) { return system().playTarget(target); }
bool Tweens::isTweening(const Object* target, bool onlyPlaying) { return system().isTweening(target, onlyPlaying); }
bool Tweens::isTweening(std::string_view id, bool onlyPlaying) { return system().isTweening(id, onlyPlaying); }

}  // namespace gf
