#pragma once
// Names the icon of a coin counter where flying coins land: the layout that builds the counter
// adds this beside its button, and a payout reaches the icon through it.
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace gf {
class Transform;
}  // namespace gf

namespace glassfall {

class CoinLanding : public gf::Behaviour {
 public:
  gf::Ref<gf::GameObject> icon;

  // Where coins land on `counter`; null for a null counter or one built without a landing.
  static gf::Transform* of(gf::GameObject* counter);
};

}  // namespace glassfall
