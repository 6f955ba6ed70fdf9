#include "screens/home/LevelSetButtonControl.h"

#include <string>

#include "canvas/GameCanvasControl.h"
#include "core/Level_json_manager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/Translations.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "screens/home/GenerateSmallButtons.h"
#include "screens/home/LevelPictures.h"
#include "screens/home/LevelSetPanelControl.h"

namespace glassfall {

namespace {

template <class T>
void show(const gf::Ref<T>& c, bool on) {
  if (!c) return;
  gf::GameObject* go = nullptr;
  if constexpr (std::is_same_v<T, gf::GameObject>)
    go = c.get();
  else
    go = c->gameObject();
  if (go && go->activeSelf() != on) go->setActive(on);
}

void message(const std::string& title, const std::string& text) {
  if (GameCanvasControl::Instance) GameCanvasControl::Instance->Show_iOS_Native_Dialouge(title, text, "Ok", false);
}

int unlockedLevels() {
  return Level_json_manager::Instance ? Level_json_manager::Instance->GetNumberOfLevelUnlocked() : 0;
}

}  // namespace

void LevelSetButtonControl::onEnable() {
  InitialScale = transform()->localScale().x;
  UpdateButton();
}

void LevelSetButtonControl::UpdateButton() {
  if (comingSoon) {
    if (ScreenShot) ScreenShot->color = ComingSoonSSColor;
    show(levelRangeText, false);
    show(unlockStarImage, false);
    show(neededStarsToUnlockText, false);
    show(toUnlockText, false);
    show(starImage, false);
    show(starCollectedText, false);
    show(comingSoonText, true);
    return;
  }
  lowerLevelNumber = 10 * Index + 1;
  higherLevelNumber = 10 * Index + 10;
  if (levelRangeText)
    levelRangeText->text = gf::Translations::current().format("{0} - {1}", {lowerLevelNumber, higherLevelNumber});
  // The range sum counts only levels the progress file holds (a missing entry is no star).
  Level_json_manager* progress = Level_json_manager::Instance.get();
  starCollectedInRange = progress ? progress->GetNumberOfStarsRange(lowerLevelNumber, higherLevelNumber) : 0;
  if (starCollectedText)
    starCollectedText->text = gf::Translations::current().format("{0}/{1}", {starCollectedInRange, 30});
  levelNeededToComplete = 10 * Index;
  LoadlevelSprite();
  show(unlockStarImage, false);
  show(neededStarsToUnlockText, false);
  show(toUnlockText, false);
  if (levelNeededToComplete < unlockedLevels()) {
    LevelSetLock = false;
    show(Lock, false);
    show(LockLayer, false);
    show(starCollectedText, true);
    show(starImage, true);
  }
}

// Retried every frame until the card scrolls into view; then the picture is read, once.
void LevelSetButtonControl::LoadlevelSprite() {
  LevelSetPanelControl* holder = LevelSetPanelControl::Instance.get();
  if (ImageLoaded || !holder || !ScreenShot) return;
  auto* rect = dynamic_cast<const gf::RectTransform*>(transform());
  if (rect && !holder->inView(*rect)) return;
  if (const gf::Sprite* picture = holder->picture(Index)) ScreenShot->setSprite(*picture);
  ImageLoaded = true;
}

void LevelSetButtonControl::OnLevelSetButtonPressed() {
  gf::Ref<LevelSetButtonControl> self(this);
  GameCanvasControl::AnimateButtonPress(gameObject(), [self] {
    if (self) self->MakeDecision();
  });
}

void LevelSetButtonControl::MakeDecision() {
  if (comingSoon) {
    if (GameCanvasControl::Instance) GameCanvasControl::Instance->ShowComingSoonMessage();
    return;
  }
  if (!LevelSetLock) {
    GenerateSmallButtons* generator = SmallButtonGenerator ? SmallButtonGenerator->getComponent<GenerateSmallButtons>()
                                                           : nullptr;
    if (generator) {
      std::vector<gf::Sprite> pictures = LevelPictures::loadAll(Index);
      generator->LevelSSSmall.assign(10, std::nullopt);
      for (size_t i = 0; i < pictures.size() && i < generator->LevelSSSmall.size(); ++i)
        generator->LevelSSSmall[i] = pictures[i];
      generator->lowerLevel = lowerLevelNumber;
      generator->HigherLevel = higherLevelNumber;
      generator->GenerateButtons();
    }
    gf::Ref<gf::GameObject> panel = SmallButtonPanel;
    gf::doScale(*transform(), InitialScale, 0.1f).setUpdate(true).onComplete([panel] {
      if (panel) panel->setActive(true);
    });
    return;
  }
  if (levelNeededToComplete < unlockedLevels()) return;  // opened meanwhile
  message("Complete Levels", "Complete previous levels to unlock more levels.");
}

}  // namespace glassfall
