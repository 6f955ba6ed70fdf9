#pragma once
// A collectible star of a level (tag "Star", a trigger, spun by its MovingPlatform). Whoever
// collects it sets `taken` and runs the flourish: a fast spin, a rise with an overshoot, a fade.
// Collecting does not change the level's star count; the star stays in the scene, invisible.
#include <functional>

#include "engine/scene/Component.h"
#include "engine/serial/ComponentTypes.h"

namespace glassfall {

class StarControl : public gf::Behaviour {
 public:
  bool taken = false;

  // The flourish; `whenFaded` runs when the fade ends. Collected again before it ends, the star
  // starts over from where it is.
  void Collect(std::function<void()> whenFaded = {});

  // The star of a trigger the collector entered, or null.
  static StarControl* of(gf::Collider2D& trigger);

  static gf::ComponentType fieldTable();
};

}  // namespace glassfall
