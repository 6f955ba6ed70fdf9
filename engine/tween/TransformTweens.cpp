#include "engine/tween/TransformTweens.h"

#include "engine/scene/Transform.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/Tweens.h"

namespace gf {

namespace {

// The getter and setter may hold the raw pointer: the node checks its target before every call.
template <class T, class Get, class Set>
Tween start(Transform& t, Get get, Set set, T to, float duration) {
  Transform* p = &t;
  auto node = std::make_shared<ValueTween<T>>([p, get] { return get(*p); }, [p, set](T v) { set(*p, v); }, to);
  node->duration = duration > 0 ? duration : 0;
  node->hasTarget = true;
  node->target = Ref<Object>(p);
  Tweens::system().add(node);
  return Tween(std::move(node));
}

Tween startRotation(Transform& t, float to, float duration, RotateMode mode, bool world) {
  Transform* p = &t;
  std::function<float()> get = world ? std::function<float()>([p] { return p->rotation(); })
                                     : std::function<float()>([p] { return p->localRotation(); });
  std::function<void(float)> set = world ? std::function<void(float)>([p](float v) { p->setRotation(v); })
                                         : std::function<void(float)>([p](float v) { p->setLocalRotation(v); });
  auto node = std::make_shared<RotationTween>(std::move(get), std::move(set), to, mode);
  node->duration = duration > 0 ? duration : 0;
  node->hasTarget = true;
  node->target = Ref<Object>(p);
  Tweens::system().add(node);
  return Tween(std::move(node));
}

}  // namespace

Tween doScale(Transform& t, Vec3 to, float duration) {
  return start<Vec3>(
      t, [](Transform& x) { return x.localScale(); }, [](Transform& x, Vec3 v) { x.setLocalScale(v); }, to, duration);
}

Tween doScale(Transform& t, float uniform, float duration) {
  // z is not part of the tween: it keeps whatever it is when each frame is written.
  return start<Vec2>(
      t, [](Transform& x) { return x.localScale().xy(); },
      [](Transform& x, Vec2 v) {
        x.setLocalScale({v.x, v.y, x.localScale().z});
      },
      Vec2{uniform, uniform}, duration);
}

Tween doScaleX(Transform& t, float to, float duration) {
  return start<float>(
      t, [](Transform& x) { return x.localScale().x; },
      [](Transform& x, float v) {
        Vec3 s = x.localScale();
        x.setLocalScale({v, s.y, s.z});
      },
      to, duration);
}

Tween doScaleY(Transform& t, float to, float duration) {
  return start<float>(
      t, [](Transform& x) { return x.localScale().y; },
      [](Transform& x, float v) {
        Vec3 s = x.localScale();
        x.setLocalScale({s.x, v, s.z});
      },
      to, duration);
}

Tween doMove(Transform& t, Vec3 to, float duration) {
  return start<Vec3>(
      t, [](Transform& x) { return x.position(); }, [](Transform& x, Vec3 v) { x.setPosition(v); }, to, duration);
}

Tween doMoveX(Transform& t, float to, float duration) {
  return start<float>(
      t, [](Transform& x) { return x.position().x; },
      [](Transform& x, float v) {
        Vec3 p = x.position();
        x.setPosition({v, p.y, p.z});
      },
      to, duration);
}

Tween doMoveY(Transform& t, float to, float duration) {
  return start<float>(
      t, [](Transform& x) { return x.position().y; },
      [](Transform& x, float v) {
        Vec3 p = x.position();
        x.setPosition({p.x, v, p.z});
      },
      to, duration);
}

Tween doLocalMove(Transform& t, Vec3 to, float duration) {
  return start<Vec3>(
      t, [](Transform& x) { return x.localPosition(); }, [](Transform& x, Vec3 v) { x.setLocalPosition(v); }, to,
      duration);
}

Tween doLocalMoveX(Transform& t, float to, float duration) {
  return start<float>(
      t, [](Transform& x) { return x.localPosition().x; },
      [](Transform& x, float v) {
        Vec3 p = x.localPosition();
        x.setLocalPosition({v, p.y, p.z});
      },
      to, duration);
}

Tween doLocalMoveY(Transform& t, float to, float duration) {
  return start<float>(
      t, [](Transform& x) { return x.localPosition().y; },
      [](Transform& x, float v) {
        Vec3 p = x.localPosition();
        x.setLocalPosition({p.x, v, p.z});
      },
      to, duration);
}

Tween doRotate(Transform& t, float degrees, float duration, RotateMode mode) {
  return startRotation(t, degrees, duration, mode, true);
}

Tween doLocalRotate(Transform& t, float degrees, float duration, RotateMode mode) {
  return startRotation(t, degrees, duration, mode, false);
}

}  // namespace gf
