#include "engine/ui/RectTweens.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace gf {

Tween doAnchorPos(RectTransform& rect, Vec2 to, float duration) {
  RectTransform* r = &rect;
  return tweenVec2(
      Ref<Object>(r), [r] { return r->anchoredPosition(); }, [r](Vec2 v) { r->setAnchoredPosition(v); }, to, duration);
}

Tween doAnchorPosY(RectTransform& rect, float to, float duration) {
  RectTransform* r = &rect;
  return tweenFloat(
      Ref<Object>(r), [r] { return r->anchoredPosition().y; },
      [r](float y) {
        r->setAnchoredPosition({r->anchoredPosition().x, y});
      },
      to, duration);
}

}  // namespace gf
