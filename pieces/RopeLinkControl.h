#pragma once
// One link of a rope. A knife that touches it cuts the rope: this link goes at once, the other
// links of the rope (its parent's children) fade out over half a second and go too. The links
// leave the physics on physics steps (the fade itself is only drawn), so a cut plays out the same
// at any frame rate.
#include "engine/scene/Component.h"
#include "engine/serial/ComponentTypes.h"

namespace glassfall {

class RopeLinkControl : public gf::Behaviour {
 public:
  static constexpr float kFadeSeconds = 0.5f;

  void onCollisionEnter2D(const gf::Collision2D& collision) override;
  void fixedUpdate() override;
  void Cut();

  static gf::ComponentType fieldTable();

 private:
  void fadeAway();
  bool going_ = false;  // cut, or fading with the rest of a cut rope
  float fadeLeft_ = 0;  // seconds of physics until a fading link goes
};

}  // namespace glassfall
