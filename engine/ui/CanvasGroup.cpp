#include "engine/ui/CanvasGroup.h"

namespace gf {

bool CanvasGroup::allowsInteraction(const GameObject* go) {
  for (const GameObject* g = go; g; g = g->parentObject())
    for (CanvasGroup* c : g->getComponents<CanvasGroup>())
      if (c->enabled() && !c->interactable) return false;
  return true;
}

}  // namespace gf
