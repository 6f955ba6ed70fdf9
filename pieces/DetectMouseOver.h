#pragma once
// A marker some level objects carry (the platforms the player drags); it has no behaviour of its own.
#include "engine/scene/Component.h"
#include "engine/serial/ComponentTypes.h"

namespace glassfall {

class DetectMouseOver : public gf::Behaviour {
 public:
  static gf::ComponentType fieldTable() { return gf::ComponentTypeBuilder<DetectMouseOver>("DetectMouseOver").build(); }
};

}  // namespace glassfall
