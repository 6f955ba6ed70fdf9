#include "engine/ui/PopIn.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace gf {

void popIn(GameObject* go, float from) {
  if (!go) return;
  Transform& t = go->transform();
  Tweens::killTarget(&t);
  t.setLocalScale({from, from, 1});
  doScale(t, 1.0f, 0.3f).setEase(Ease::OutBack).setUpdate(true);
}

}  // namespace gf
