#include "screens/home/HomeWineControl.h"

#include "core/PrefKeys.h"
#include "core/ThemeManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"

namespace glassfall {

namespace {
gf::GameObject* childAt(gf::GameObject* go, size_t i) {
  gf::Transform* c = go->transform().child(i);
  return c ? c->gameObject() : nullptr;
}
}  // namespace

void HomeWineControl::apply() {
  auto* glass = getComponent<gf::Image>();
  if (!glass) return;
  glass->sprite = SpecialGlassSprite;
  gf::GameObject* wine = childAt(gameObject(), 0);
  if (gf::GameObject* ornament = childAt(gameObject(), 1)) ornament->setActive(true);
  ThemeManager* themes = ThemeManager::Instance.get();
  if (!themes) return;
  int colour = Keys::WineGlassColor.get();
  glass->color = themes->glassColour(colour);
  if (wine)
    if (auto* liquid = wine->getComponent<gf::Image>()) liquid->color = themes->wineColour(colour);
}

}  // namespace glassfall
