#include "engine/ui/LayoutGroup.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace gf {

RectTransform* LayoutGroup::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

std::vector<RectTransform*> LayoutGroup::layoutChildren() const {
  std::vector<RectTransform*> out;
  for (Transform* t : transform()->children()) {
    auto* rt = dynamic_cast<RectTransform*>(t);
    if (!rt || !rt->gameObject()->activeSelf()) continue;
    if (auto* le = rt->gameObject()->getComponent<LayoutElement>(); le && le->enabled() && le->ignoreLayout) continue;
    out.push_back(rt);
  }
  return out;
}

Vec2 LayoutGroup::preferredSizeOf(RectTransform* child) {
  Vec2 size = child->size();
  Vec2 pref{-1, -1};
  GameObject* go = child->gameObject();
  if (auto* g = go->getComponent<LayoutGroup>(); g && g->enabled())
    pref = g->preferredSize();
  else if (auto* gr = go->getComponent<Graphic>(); gr && gr->enabled())
    pref = gr->preferredSize();
  if (auto* le = go->getComponent<LayoutElement>(); le && le->enabled()) {
    if (le->preferredWidth >= 0) pref.x = le->preferredWidth;
    if (le->preferredHeight >= 0) pref.y = le->preferredHeight;
  }
  return {pref.x >= 0 ? pref.x : size.x, pref.y >= 0 ? pref.y : size.y};
}

void LayoutGroup::place(RectTransform* child, float x, float y, float w, float h) const {
  child->setAnchors({0, 1}, {0, 1});
  child->setSizeDelta({w, h});
  Vec2 p = child->pivot();
  child->setAnchoredPosition({x + p.x * w, -(y + (1 - p.y) * h)});
}

float LayoutGroup::alignX() const { return (static_cast<int>(childAlignment) % 3) * 0.5f; }
float LayoutGroup::alignY() const { return (static_cast<int>(childAlignment) / 3) * 0.5f; }

}  // namespace gf
