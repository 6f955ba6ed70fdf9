#include "pieces/StarObjectControl.h"

#include "core/GameManager.h"
#include "pieces/StarControl.h"

namespace glassfall {

void StarObjectControl::onTriggerEnter2D(gf::Collider2D& other) {
  StarControl* star = StarControl::of(other);
  if (!star) return;
  star->Collect([] {
    if (GameManager::Instance) GameManager::Instance->checkNextLevel();
  });
}

gf::ComponentType StarObjectControl::fieldTable() {
  return gf::ComponentTypeBuilder<StarObjectControl>("StarObjectControl").build();
}

}  // namespace glassfall
