#include "rewards/GenerateWineButton.h"

#include "core/ThemeManager.h"
#include "engine/scene/GameObject.h"
#include "rewards/ItemRules.h"
#include "rewards/WineColorButtonControl.h"

namespace glassfall {

void GenerateWineButton::onEnable() {
  ThemeManager* themes = ThemeManager::Instance.get();
  int count = themes ? themes->numberOfWineColor : 12;
  ItemRules::buildGrid(*this, WineButton, count, buttonCreated, [count](gf::GameObject* copy, int i) {
    if (auto* b = copy->getComponent<WineColorButtonControl>()) {
      b->wineColorNumber = i;
      b->SpecialGlass = i == count - 1;
    }
  });
}

void GenerateWineButton::UpdateWineButtons() {
  for (gf::GameObject* child : gameObject()->childObjects())
    if (auto* b = child->getComponent<WineColorButtonControl>()) b->UpdateWineButton();
}

}  // namespace glassfall
