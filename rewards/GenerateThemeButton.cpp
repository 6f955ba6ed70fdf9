#include "rewards/GenerateThemeButton.h"

#include "core/ThemeManager.h"
#include "engine/scene/GameObject.h"
#include "rewards/ItemRules.h"
#include "rewards/ThemeButtonControl.h"

namespace glassfall {

void GenerateThemeButton::onEnable() {
  ThemeManager* themes = ThemeManager::Instance.get();
  int count = themes ? themes->NumberOfTheme : 6;
  ItemRules::buildGrid(*this, ThemeButton, count, buttonCreated, [count](gf::GameObject* copy, int i) {
    if (auto* b = copy->getComponent<ThemeButtonControl>()) {
      b->ThemeNumber = i;
      b->SpecialTheme = i == count - 1;
    }
  });
}

void GenerateThemeButton::UpdateThemeButtons() {
  if (ThemeManager::Instance) ThemeManager::Instance->Update_BG_and_Floor();
  for (gf::GameObject* child : gameObject()->childObjects())
    if (auto* b = child->getComponent<ThemeButtonControl>()) b->UpdateThemeButton();
}

}  // namespace glassfall
