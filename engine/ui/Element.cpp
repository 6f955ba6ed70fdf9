#include "engine/ui/Element.h"

#include <cassert>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace gf {

GameObject* element(const std::string& name, Transform* parent, const ElementDef& def) {
  GameObject* go = GameObject::createWith<RectTransform>(name, parent);
  RectTransform* rt = rectOf(go);
  const bool atAnchor = def.pivot.x == ElementDef::kAtAnchor.x && def.pivot.y == ElementDef::kAtAnchor.y;
  rt->setAnchors(def.anchor, def.anchor);
  rt->setPivot(atAnchor ? def.anchor : def.pivot);
  rt->setSizeDelta(def.size);
  rt->setAnchoredPosition(def.pos);
  return go;
}

RectTransform* rectOf(GameObject* go) { return go ? static_cast<RectTransform*>(&go->transform()) : nullptr; }

namespace {
Button* buttonOn(GameObject* go) {
  auto* button = go->getComponent<Button>();
  assert(button && "onClick on an element without a button");
  return button;
}
}  // namespace

void onClick(GameObject* go, UiEvent<>::Listener fn) {
  if (Button* button = buttonOn(go)) button->onClick.addListener(std::move(fn));
}

void onClick(GameObject* go, const Object* owner, UiEvent<>::Listener fn) {
  if (Button* button = buttonOn(go)) button->onClick.addListener(owner, std::move(fn));
}

}  // namespace gf
