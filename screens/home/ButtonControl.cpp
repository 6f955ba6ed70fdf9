#include "screens/home/ButtonControl.h"

#include "canvas/GameCanvasControl.h"
#include "core/GameManager.h"
#include "core/Level_json_manager.h"
#include "core/PrefKeys.h"
#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scenes/LevelLoader.h"
#include "screens/home/GenerateSmallButtons.h"
#include "services/SDKManager.h"

namespace glassfall {

namespace {
void show(const gf::Ref<gf::GameObject>& go, bool on) {
  if (go && go->activeSelf() != on) go->setActive(on);
}
void message(const std::string& title, const std::string& text) {
  if (GameCanvasControl::Instance) GameCanvasControl::Instance->Show_iOS_Native_Dialouge(title, text, "Ok", false);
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
  if (leveltext) leveltext->text = std::to_string(levelNumber);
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

bool ButtonControl::levelExists(int level) { return level >= 1 && level <= LevelLoader::levelCount(); }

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

void ButtonControl::MakeDecision() {
  Level_json_manager* progress = Level_json_manager::Instance.get();
  bool unlocked = progress && progress->GetLevelProgressStatus(levelNumber) == 1;
  if (unlocked && levelExists(levelNumber)) {
    startLevel(levelNumber);
    // The canvas outlives the level scene, so this still runs after the load.
    invoke("HidePanel", 0.1f, [this] { HidePanel(); });
    return;
  }
  if (unlocked) {
    // Reached, but its level file has not shipped yet.
    message("Coming soon", "More levels are on the way! Stay tuned.");
    return;
  }
  message("Locked", "Complete previous level to unlock.");
}

void ButtonControl::HidePanel() {
  if (GameCanvasControl::Instance) GameCanvasControl::Instance->CloseLevelButtonForButton();
}

}  // namespace glassfall
