#include "screens/home/ButtonControl.h"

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
#include "screens/home/GenerateSmallButtons.h"
#include "services/SDKManager.h"

namespace glassfall {

namespace {
void show(const gf::Ref<gf::GameObject>& go, bool on) {
  if (go && go->activeSelf() != on) go->setActive(on);
}
}  // namespace

void ButtonControl::onEnable() {
  sceneLoaded_ = gf::Engine::get().scenes().sceneLoaded.subscribe([](gf::Scene&) {
    if (GameManager::Instance) GameManager::Instance->LevelOver = false;
  });
  InitialScale = transform()->localScale().x;
  UpdateButton();
}

void ButtonControl::onDisable() { sceneLoaded_ = {}; }

void ButtonControl::renumber(int level, int offset) {
  levelNumber = level;
  index = offset;
  gameObject()->name = "LevelButton" + std::to_string(level);
  if (isActiveAndEnabled()) UpdateButton();
}

void ButtonControl::UpdateButton() {
  if (leveltext) leveltext->text = gf::Translations::current().number(levelNumber);
  if (levelSS) {
    GenerateSmallButtons* generator = nullptr;
    if (gf::GameObject* parent = gameObject()->parentObject()) generator = parent->getComponent<GenerateSmallButtons>();
    if (generator && index >= 0 && index < int(generator->LevelSSSmall.size()) && generator->LevelSSSmall[index])
      levelSS->setSprite(*generator->LevelSSSmall[index]);
    else
      levelSS->clearCustomSprite();  // the frame's own placeholder
  }
  Level_json_manager* progress = Level_json_manager::Instance.get();
  bool unlocked = progress && progress->GetLevelProgressStatus(levelNumber) == 1;
  show(LockImage, !unlocked);
  show(LockLayerImage, !unlocked);
  int best = unlocked ? progress->GetLevelStarTaken(levelNumber) : 0;
  for (int i = 0; i < 3; ++i)
    if (stars[i]) stars[i]->color = i < best ? starCompleteColor : StarUncommpleteColor;
}

void ButtonControl::OnButtonClicked() {
  gf::Ref<ButtonControl> self(this);
  GameCanvasControl::AnimateButtonPress(gameObject(), [self] {
    if (self) self->MakeDecision();
  });
}

bool ButtonControl::levelExists(int level) { return level >= 1 && gf::Engine::get().scenes().canLoadScene(level); }

void ButtonControl::startLevel(int level) {
  gf::Engine& engine = gf::Engine::get();
  engine.time().timeScale = 1;
  if (GameCanvasControl::Instance) GameCanvasControl::Instance->ShowGamePlayPanel();
  Keys::CurrentLevel.set(level);
  engine.scenes().loadScene(level);
  if (GameManager::Instance) GameManager::Instance->permitDrop = true;
  if (SDKManager::Instance) SDKManager::Instance->levelSratEvent(level);
  if (GameManager::Instance) GameManager::Instance->currentLevelRetryNumber = 0;
}

bool ButtonControl::pressLevel(int level) {
  Level_json_manager* progress = Level_json_manager::Instance.get();
  bool unlocked = progress && progress->GetLevelProgressStatus(level) == 1;
  if (unlocked && levelExists(level)) {
    startLevel(level);
    return true;
  }
  GameCanvasControl* canvas = GameCanvasControl::Instance.get();
  if (!canvas) return false;
  if (unlocked)
    canvas->ShowComingSoonMessage();  // reached, but its level file has not shipped yet
  else
    canvas->Show_iOS_Native_Dialouge("Locked", "Complete previous level to unlock.", "Ok", false);
  return false;
}

void ButtonControl::MakeDecision() {
  // The canvas outlives the level scene, so the panel is still hidden after the load.
  if (pressLevel(levelNumber)) invoke("HidePanel", 0.1f, [this] { HidePanel(); });
}

void ButtonControl::HidePanel() {
  if (GameCanvasControl::Instance) GameCanvasControl::Instance->CloseLevelButtonForButton();
}

}  // namespace glassfall
