#include "rewards/SpecialBadgeAnimation.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTweens.h"

namespace glassfall {

namespace {
gf::Transform& badgeOf(const gf::Ref<gf::GameObject>& badge, gf::GameObject* self) {
  return badge ? badge->transform() : self->transform();
}

// On a canvas the height goes by the anchors, so a layout that resizes the button moves the
// badge with it.
float heightOf(gf::Transform& t) {
  auto* rect = dynamic_cast<gf::RectTransform*>(&t);
  return rect ? rect->anchoredPosition().y : t.localPosition().y;
}
gf::Tween moveY(gf::Transform& t, float y, float duration) {
  auto* rect = dynamic_cast<gf::RectTransform*>(&t);
  return rect ? gf::doAnchorPosY(*rect, y, duration) : gf::doLocalMoveY(t, y, duration);
}
}  // namespace

// One timeline per item button: the badge's id is its button's name.
std::string SpecialBadgeAnimation::id() const {
  gf::Transform* parent = transform()->parent();
  return parent ? parent->gameObject()->name : gameObject()->name;
}

void SpecialBadgeAnimation::onEnable() {
  gf::Transform& t = badgeOf(SpecialBadge, gameObject());
  initialHeight = heightOf(t);
  localScale = t.localScale().x;
  const float s = localScale, y0 = initialHeight, jump = ForBall ? 30.0f : 20.0f;
  gf::Sequence seq = gf::sequence();
  seq.appendInterval(1);
  seq.append(gf::doScaleX(t, 1.42f * s, 0.1f)).join(gf::doScaleY(t, 0.7f * s, 0.1f));
  seq.append(gf::doScale(t, s, 0.2f)).join(moveY(t, y0 + jump, 0.2f));
  seq.append(gf::doScale(t, s, 0.1f));
  seq.append(moveY(t, y0, 0.1f));
  seq.append(gf::doScaleX(t, 1.25f * s, 0.1f)).join(gf::doScaleY(t, 0.8f * s, 0.1f));
  seq.append(gf::doScale(t, s, 0.1f));
  seq.setLoops(-1, gf::LoopType::Restart).setId(id());
}

void SpecialBadgeAnimation::onDisable() {
  gf::Tweens::kill(id());
  gf::Transform& t = badgeOf(SpecialBadge, gameObject());
  t.setLocalScale({localScale, localScale, t.localScale().z});
  if (auto* rect = dynamic_cast<gf::RectTransform*>(&t))
    rect->setAnchoredPosition({rect->anchoredPosition().x, initialHeight});
  else
    t.setLocalPosition({t.localPosition().x, initialHeight, t.localPosition().z});
}

}  // namespace glassfall
