#include "screens/home/GenerateSmallButtons.h"

#include <string>

#include "core/Level_json_manager.h"
#include "core/PrefKeys.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/Translations.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "screens/home/ButtonControl.h"

namespace glassfall {

void GenerateSmallButtons::writeRange() {
  if (levelRangeText)
    levelRangeText->text = gf::Translations::current().format("LEVEL {0} - {1}", {lowerLevel, HigherLevel});
}

float GenerateSmallButtons::scrollPositionFor(int offset) {
  if (offset <= 1) return 1;
  if (offset >= 8) return 0;
  return float(offset / 2) * -0.2765f + 1.0979f;
}

int GenerateSmallButtons::scrollOffset() const {
  int current = Keys::CurrentLevel.get();
  if (current >= lowerLevel && current <= HigherLevel) return current - lowerLevel;
  Level_json_manager* progress = Level_json_manager::Instance.get();
  int offset = 0;
  if (progress)
    for (int level = lowerLevel; level <= HigherLevel; ++level)
      if (progress->GetLevelProgressStatus(level) == 1) offset = level - lowerLevel;
  return offset;
}

void GenerateSmallButtons::GenerateButtons() {
  writeRange();
  Level_json_manager* progress = Level_json_manager::Instance.get();
  int passed = progress ? progress->GetNumberOfLevelPassedRange(lowerLevel, HigherLevel) : 0;
  int stars = progress ? progress->GetNumberOfStarsRange(lowerLevel, HigherLevel) : 0;
  if (levelPassedText) levelPassedText->text = gf::Translations::current().format("{0}/{1}", {passed, 10});
  if (StarCollectedText) StarCollectedText->text = gf::Translations::current().format("{0}/{1}", {stars, 30});
  if (FillImage) FillImage->fillAmount = float(passed) / 10.0f;

  if (!buttonCreated) {
    buttonCreated = true;
    for (int i = 0; lowerLevel + i <= HigherLevel; ++i) {
      gf::GameObject* button = gf::instantiate(LevelButton, transform());
      if (!button) continue;
      button->transform().setLocalScale({1, 1, 1});
      if (auto* control = button->getComponent<ButtonControl>()) control->renumber(lowerLevel + i, i);
      button->setActive(true);
    }
  } else {
    int i = 0;
    for (gf::GameObject* child : gameObject()->childObjects())
      if (auto* control = child->getComponent<ButtonControl>()) {
        control->renumber(lowerLevel + i, i);
        ++i;
      }
  }

  if (levelContent)
    levelContent->setVerticalNormalizedPosition(HigherLevel < lowerLevel ? 1.0f : scrollPositionFor(scrollOffset()));
}

}  // namespace glassfall
