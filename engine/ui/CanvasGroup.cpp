#include "engine/ui/CanvasGroup.h"

#include "engine/scene/GameObject.h"

namespace gf {

bool CanvasGroup::allowsInteraction(const GameObject* go) {
  for (const GameObject* g = go; g; g = g->parentObject())
    for (const auto& component : g->components())
      if (auto* c = typeCast<CanvasGroup>(component.get());
          c && !c->isDestroyPending() && c->enabled() && !c->interactable)
        return false;
  return true;
}

}  // namespace gf
