#include "services/AdController.h"

#include "engine/scene/GameObject.h"

namespace glassfall {

void AdController::awake() {
  if (!Instance) Instance = this;
  else if (Instance.get() != this) {
    gf::destroy(gameObject());
    return;
  }
  gf::dontDestroyOnLoad(gameObject());
}

}  // namespace glassfall
