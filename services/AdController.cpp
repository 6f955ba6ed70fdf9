#include "services/AdController.h"

#include "core/PersistentInstance.h"
#include "engine/scene/GameObject.h"

namespace glassfall {

void AdController::awake() {
  claimPersistentInstance(Instance, this);
}

}  // namespace glassfall
