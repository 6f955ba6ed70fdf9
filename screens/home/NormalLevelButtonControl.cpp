#include "screens/home/NormalLevelButtonControl.h"

#include <string>

#include "canvas/GameCanvasControl.h"
#include "core/GameManager.h"
#include "core/Level_json_manager.h"
#include "core/PrefKeys.h"
#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/Translations.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/home/ButtonControl.h"

namespace glassfall {

void NormalLevelButtonControl::onEnable() {
  sceneLoaded_ = gf::Engine::get().scenes().sceneLoaded.subscribe([](gf::Scene&) {
    if (GameManager::Instance) GameManager::Instance->LevelOver = false;
  });
  InitialScale = transform()->localScale().x;
  if (leveltext) leveltext->text = gf::Translations::current().number(levelNumber);
  UpdateButton();
}

void NormalLevelButtonControl::onDisable() { sceneLoaded_ = {}; }

void NormalLevelButtonControl::setLevel(int level) {
  levelNumber = level;
  gameObject()->name = "ListLevelButton" + std::to_string(level);
  if (leveltext) leveltext->text = gf::Translations::current().number(level);
  if (isActiveAndEnabled()) UpdateButton();
}

void NormalLevelButtonControl::UpdateButton() {
  Level_json_manager* progress = Level_json_manager::Instance.get();
  const bool unlocked = progress && progress->GetLevelProgressStatus(levelNumber) == 1;
  if (buttonImage)
    buttonImage->color = levelNumber == Keys::CurrentLevel.get() ? currentPlayingColor
                         : unlocked                              ? unlockColor
                                                                 : lockedColor;
  if (lockIcon && lockIcon->activeSelf() == unlocked) lockIcon->setActive(!unlocked);
  const int best = unlocked ? progress->GetLevelStarTaken(levelNumber) : 0;
  for (int i = 0; i < 3; ++i) {
    if (!stars[i]) continue;
    gf::GameObject* star = stars[i]->gameObject();
    if (star->activeSelf() != unlocked) star->setActive(unlocked);
    stars[i]->color = i < best ? starCompleteColor : StarUncommpleteColor;
  }
}

void NormalLevelButtonControl::OnButtonClicked() {
  gf::Ref<NormalLevelButtonControl> self(this);
  GameCanvasControl::AnimateButtonPress(gameObject(), [self] {
    if (self) self->MakeDecision();
  });
}

void NormalLevelButtonControl::MakeDecision() {
  if (ButtonControl::pressLevel(levelNumber)) invoke("HidePanel", 0.1f, [this] { HidePanel(); });
}

// The list lies over the level-set panel, so both go.
void NormalLevelButtonControl::HidePanel() {
  GameCanvasControl* canvas = GameCanvasControl::Instance.get();
  if (!canvas) return;
  if (canvas->GenerateButtonPanel) canvas->GenerateButtonPanel->setActive(false);
  canvas->CloseLevelButtonForButton();
}

}  // namespace glassfall
