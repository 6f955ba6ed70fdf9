#pragma once
// A falling knife (tag "Knife"): it cuts the rope links it touches (RopeLinkControl) and makes a
// platform hit sound that grows with its fall, as a ball does.
#include "engine/scene/Component.h"
#include "engine/serial/ComponentTypes.h"

namespace gf {
class Rigidbody2D;
}

namespace glassfall {

class KnifeControl : public gf::Behaviour {
 public:
  float MaxVelocity = 0;
  bool shouldPlaySound = false;
  gf::Ref<gf::Rigidbody2D> rb;

  void onEnable() override;
  void fixedUpdate() override;
  void onCollisionEnter2D(const gf::Collision2D& collision) override;
  static gf::ComponentType fieldTable();
};

}  // namespace glassfall
