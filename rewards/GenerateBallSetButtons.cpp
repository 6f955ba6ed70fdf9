#include "rewards/GenerateBallSetButtons.h"

#include "core/ThemeManager.h"
#include "engine/scene/GameObject.h"
#include "rewards/BallSelectButtonControl.h"
#include "rewards/ItemRules.h"

namespace glassfall {

void GenerateBallSetButtons::onEnable() {
  ThemeManager* themes = ThemeManager::Instance.get();
  int count = themes ? themes->numberOfBallSet : 13;
  ItemRules::buildGrid(*this, BallButton, count, buttonCreated, [](gf::GameObject* copy, int i) {
    if (auto* b = copy->getComponent<BallSelectButtonControl>()) {
      b->BallSetNumber = i;
      b->SpecialBallSet = i == kSpecialBallSet;
      b->InstaBall = i == kInstaBallSet;
    }
  });
}

void GenerateBallSetButtons::UpdateBallButtons() {
  if (ThemeManager::Instance) ThemeManager::Instance->LoadBallSprites();
  for (gf::GameObject* child : gameObject()->childObjects())
    if (auto* b = child->getComponent<BallSelectButtonControl>()) b->UpdateBallSelectButton();
}

}  // namespace glassfall
