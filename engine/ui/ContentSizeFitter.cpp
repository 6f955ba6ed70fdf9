#include "engine/ui/ContentSizeFitter.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace gf {

void ContentSizeFitter::apply() {
  auto* rt = dynamic_cast<RectTransform*>(transform());
  if (!rt || (horizontalFit == FitMode::Unconstrained && verticalFit == FitMode::Unconstrained)) return;
  Vec2 pref{-1, -1};
  if (auto* g = getComponent<LayoutGroup>(); g && g->enabled())
    pref = g->preferredSize();
  else if (auto* gr = getComponent<Graphic>(); gr && gr->enabled())
    pref = gr->preferredSize();
  if (horizontalFit == FitMode::PreferredSize && pref.x >= 0)
    rt->setSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, pref.x);
  if (verticalFit == FitMode::PreferredSize && pref.y >= 0)
    rt->setSizeWithCurrentAnchors(RectTransform::Axis::Vertical, pref.y);
}

}  // namespace gf
