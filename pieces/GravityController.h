#pragma once
// A marker some level objects carry; it has no behaviour of its own.
#include "engine/scene/Component.h"
#include "engine/serial/ComponentTypes.h"

namespace glassfall {

class GravityController : public gf::Behaviour {
 public:
  static gf::ComponentType fieldTable() {
    return gf::ComponentTypeBuilder<GravityController>("GravityController").build();
  }
};

}  // namespace glassfall
