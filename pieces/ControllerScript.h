#pragma once
// Keeps a single persistent instance of its object: the first survives scene loads, a later one
// (the same level loaded again) is destroyed.
#include "engine/scene/Component.h"
#include "engine/serial/ComponentTypes.h"

namespace glassfall {

class ControllerScript : public gf::Behaviour {
 public:
  static inline gf::Ref<ControllerScript> Instance;

  void awake() override;
  static gf::ComponentType fieldTable();
};

}  // namespace glassfall
