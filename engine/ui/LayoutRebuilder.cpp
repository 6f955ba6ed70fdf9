#include "engine/ui/LayoutRebuilder.h"

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace gf {

namespace {
void fitBottomUp(Transform* t) {
  GameObject* go = t->gameObject();
  if (!go->activeSelf()) return;
  for (Transform* c : t->children()) fitBottomUp(c);
  for (ContentSizeFitter* f : go->getComponents<ContentSizeFitter>())
    if (f->enabled()) f->apply();
}

void arrangeTopDown(Transform* t) {
  GameObject* go = t->gameObject();
  if (!go->activeSelf()) return;
  for (LayoutGroup* g : go->getComponents<LayoutGroup>())
    if (g->enabled()) g->arrange();
  for (Transform* c : t->children()) arrangeTopDown(c);
}
}  // namespace

void LayoutRebuilder::rebuild(RectTransform& root) {
  fitBottomUp(&root);
  arrangeTopDown(&root);
}

}  // namespace gf
