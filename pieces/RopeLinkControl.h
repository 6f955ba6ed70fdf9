#pragma once
// One link of a rope. A knife that touches it cuts the rope: this link goes at once, the other
// links of the rope (its parent's children) fade out over half a second and go too.
#include "engine/scene/Component.h"
#include "engine/serial/ComponentTypes.h"

namespace glassfall {

class RopeLinkControl : public gf::Behaviour {
 public:
  static constexpr float kFadeSeconds = 0.5f;

  void onCollisionEnter2D(const gf::Collision2D& collision) override;
  void Cut();

  static gf::ComponentType fieldTable();

 private:
  bool going_ = false;  // cut, or fading with the rest of a cut rope
};

}  // namespace glassfall
