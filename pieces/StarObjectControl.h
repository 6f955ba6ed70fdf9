#pragma once
// Lets any level object collect a star, as a ball does; once the star has faded the level is
// checked for a win.
#include "engine/scene/Component.h"
#include "engine/serial/ComponentTypes.h"

namespace glassfall {

class StarObjectControl : public gf::Behaviour {
 public:
  void onTriggerEnter2D(gf::Collider2D& other) override;
  static gf::ComponentType fieldTable();
};

}  // namespace glassfall
