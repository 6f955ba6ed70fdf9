#include "pieces/ControllerScript.h"

#include "core/PersistentInstance.h"

namespace glassfall {

void ControllerScript::awake() { claimPersistentInstance(Instance, this); }

gf::ComponentType ControllerScript::fieldTable() {
  return gf::ComponentTypeBuilder<ControllerScript>("ControllerScript").build();
}

}  // namespace glassfall
