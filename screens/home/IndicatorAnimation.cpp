#include "screens/home/IndicatorAnimation.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace glassfall {

void IndicatorAnimation::onEnable() {
  gf::Transform& t = *transform();
  gf::Sequence wiggle = gf::sequence();
  wiggle.appendInterval(0.5f);
  wiggle.append(gf::doScale(t, 1.1f, 0.25f));
  wiggle.append(gf::doScale(t, 0.9f, 2.0f));
  // The shake starts with the slow shrink: five 0.15 s turns.
  float at = 0.75f;
  for (float z : {10.0f, -10.0f, 10.0f, -10.0f, 0.0f}) {
    wiggle.insert(at, gf::doLocalRotate(t, z, 0.15f));
    at += 0.15f;
  }
  wiggle.setLoops(-1, gf::LoopType::Restart).setId(gameObject()->name);
}

void IndicatorAnimation::onDisable() {
  gf::Tweens::kill(gameObject()->name);
  transform()->setLocalScale({0.9f, 0.9f, transform()->localScale().z});
  transform()->setLocalRotation(0);
}

}  // namespace glassfall
