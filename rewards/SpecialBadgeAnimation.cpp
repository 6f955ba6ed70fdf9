#include "rewards/SpecialBadgeAnimation.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace glassfall {

namespace {
gf::Transform& badgeOf(const gf::Ref<gf::GameObject>& badge, gf::GameObject* self) {
  return badge ? badge->transform() : self->transform();
}
}  // namespace

// One timeline per item button: the badge's id is its button's name.
std::string SpecialBadgeAnimation::id() const {
  gf::Transform* parent = transform()->parent();
  return parent ? parent->gameObject()->name : gameObject()->name;
}

void SpecialBadgeAnimation::onEnable() {
  gf::Transform& t = badgeOf(SpecialBadge, gameObject());
  initialPosition = t.localPosition();
  localScale = t.localScale().x;
  const float s = localScale, y0 = initialPosition.y, jump = ForBall ? 30.0f : 20.0f;
  gf::Sequence seq = gf::sequence();
  seq.appendInterval(1);
  seq.append(gf::doScaleX(t, 1.42f * s, 0.1f)).join(gf::doScaleY(t, 0.7f * s, 0.1f));
  seq.append(gf::doScale(t, s, 0.2f)).join(gf::doLocalMoveY(t, y0 + jump, 0.2f));
  seq.append(gf::doScale(t, s, 0.1f));
  seq.append(gf::doLocalMoveY(t, y0, 0.1f));
  seq.append(gf::doScaleX(t, 1.25f * s, 0.1f)).join(gf::doScaleY(t, 0.8f * s, 0.1f));
  seq.append(gf::doScale(t, s, 0.1f));
  seq.setLoops(-1, gf::LoopType::Restart).setId(id());
}

void SpecialBadgeAnimation::onDisable() {
  gf::Tweens::kill(id());
  gf::Transform& t = badgeOf(SpecialBadge, gameObject());
  t.setLocalScale({localScale, localScale, t.localScale().z});
  t.setLocalPosition(initialPosition);
}

}  // namespace glassfall
