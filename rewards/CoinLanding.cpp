/*
 * Follows a counter object to the transform of its landing icon, giving null when any step finds
 * nothing.
 */
#include "rewards/CoinLanding.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace glassfall {

gf::Transform* CoinLanding::of(gf::GameObject* counter) {
  CoinLanding* named = counter ? counter->getComponent<CoinLanding>() : nullptr;
  gf::GameObject* icon = named ? named->icon.get() : nullptr;
  return icon ? &icon->transform() : nullptr;
}

}  // namespace glassfall
