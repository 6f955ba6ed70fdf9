#include "screens/complete/TrophyPanelControl.h"

#include "core/GameFacts.h"
#include "core/GameManager.h"
#include "core/Level_json_manager.h"
#include "engine/text/Translations.h"
#include "engine/ui/Text.h"

namespace glassfall {

std::string TrophyPanelControl::label(int stars, int totalLevel) {
  return gf::Translations::current().format("{0}/{1}", {stars, 3 * totalLevel});
}

void TrophyPanelControl::start() { refresh(); }
void TrophyPanelControl::update() { refresh(); }

void TrophyPanelControl::refresh() {
  if (!levelPassedText) return;
  int stars = Level_json_manager::Instance ? Level_json_manager::Instance->numberOfStars : 0;
  int total = GameManager::Instance ? GameManager::Instance->TotalLevel : kLevelCount;
  levelPassedText->text = label(stars, total);
}

}  // namespace glassfall
