#include "screens/home/GenerateButton.h"

#include "core/GameFacts.h"
#include "core/GameManager.h"
#include "core/LevelProgress.h"
#include "core/PrefKeys.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/ScrollRect.h"
#include "screens/home/NormalLevelButtonControl.h"

namespace glassfall {

float GenerateButton::scrollPositionFor(int currentLevel) {
  const int a = currentLevel - 1;
  if (a < 16) return 1;
  if (a > 387) return 0;
  return float(a / 4) * -0.01046f + 1.026f;
}

void GenerateButton::onEnable() {
  if (!buttonCreated) {
    buttonCreated = true;
    const int total = GameManager::Instance ? GameManager::Instance->TotalLevel : kLevelCount;
    for (int level = 1; level <= total; ++level) {
      gf::GameObject* button = gf::instantiate(LevelButton, transform());
      if (!button) continue;
      button->transform().setLocalScale({1, 1, 1});
      if (auto* control = button->getComponent<NormalLevelButtonControl>()) control->setLevel(level);
      button->setActive(true);
    }
  }
  if (levelContent) levelContent->setVerticalNormalizedPosition(scrollPositionFor(Keys::CurrentLevel.get()));
}

}  // namespace glassfall
