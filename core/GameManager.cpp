#include "core/GameManager.h"

#include <algorithm>

#include "canvas/GameCanvasControl.h"
#include "core/LevelControl.h"
#include "core/Level_json_manager.h"
#include "core/PrefKeys.h"
#include "core/ThemeManager.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "pieces/WineGlassControl.h"
#include "pieces/WineGlassHeadControl.h"
#include "services/SDKManager.h"

namespace glassfall {

void GameManager::awake() {
  gf::Engine::get().setTargetFrameRate(60);
  gf::Input::multiTouchEnabled = false;
  if (!Instance) Instance = this;
  else if (Instance.get() != this) {
    duplicate_ = true;
    gf::destroy(gameObject());
  }
  gf::dontDestroyOnLoad(gameObject());
  if (duplicate_) return;
  permitDrop = true;
  if (Keys::FirstTime.get() == 0) {
    Keys::FirstTime.set(1);
    Keys::CurrentLevel.set(1);
    Keys::Skip.set(1);
  }
  TotalLevel = kLevelCount;
}

void GameManager::onEnable() {
  sceneLoaded_ = gf::Engine::get().scenes().sceneLoaded.subscribe([this](gf::Scene&) { LevelOver = false; });
}

void GameManager::onDisable() { sceneLoaded_ = {}; }

void GameManager::start() {
  if (duplicate_) return;
  if (!Level_json_manager::Instance && levelJson) gf::instantiate(levelJson);
  if (!ThemeManager::Instance && themeManager) gf::instantiate(themeManager);
}

void GameManager::update() {
  levelCompletePanelNotActive = !(LevelCompletePanel && LevelCompletePanel->activeInHierarchy());
}

void GameManager::GenerateBall() {
  if (!ball) return;
  LevelControl* level = LevelControl::Instance.get();
  gf::Vec3 at = BallSpawnPosition;
  if (level && level->spawnOnRotableObject && level->RotableObject)
    at.x = level->RotableObject->transform().position().x;
  gf::GameObject* clone = gf::instantiate(ball, at);
  clone->setActive(true);
  if (level && level->checkForSpecialGameOver) level->ObjectsToTrack.push_back(gf::Ref<gf::GameObject>(clone));
}

void GameManager::CheckGameOver() {
  if (LevelOver) return;
  auto glasses = gf::GameObject::findGameObjectsWithTag("WineGlass");
  size_t resting = 0;
  for (gf::GameObject* g : glasses) {
    auto* body = g->getComponent<gf::Rigidbody2D>();
    auto* control = g->getComponent<WineGlassControl>();
    float speed = body ? body->velocity().length() : 0;
    bool walled = control && control->walled;
    if (speed < 0.75f && !walled) ++resting;
  }
  LevelControl* level = LevelControl::Instance.get();
  bool special = !(level && level->checkForSpecialGameOver) || level->SpecialLevelOver;
  if (resting == glasses.size() && special) {
    LevelOver = true;
    if (GameCanvasControl::Instance) GameCanvasControl::Instance->OpenRetryButton();
  }
}

int GameManager::starsFor(int ballRequired, int ballDropped) { return std::min(3, 3 + ballRequired - ballDropped); }

bool GameManager::allGlassesTaken() {
  auto glasses = gf::GameObject::findGameObjectsWithTag("WineGlass");
  if (glasses.empty()) return false;
  for (gf::GameObject* g : glasses) {
    gf::Transform* rim = g->transform().child(0);
    auto* head = rim ? rim->gameObject()->getComponent<WineGlassHeadControl>() : nullptr;
    if (!head || !head->taken) return false;
  }
  return true;
}

void GameManager::checkNextLevel() {
  if (!allGlassesTaken()) return;
  permitDrop = false;
  LevelOver = true;
  LevelControl* level = LevelControl::Instance.get();
  if (GameCanvasControl::Instance && level)
    GameCanvasControl::Instance->currentStarCount = starsFor(level->ballRequired, level->ballDropped);
  invoke("OpenLevelCommpletePanel", 1.5f, [this] { OpenLevelCommpletePanel(); });
}

void GameManager::OpenLevelCommpletePanel() {
  if (LevelOver && GameCanvasControl::Instance) GameCanvasControl::Instance->ShowLevelCompletePanel();
}

void GameManager::OnNextButtonPressed() {
  permitDrop = true;
  GameCanvasControl* canvas = GameCanvasControl::Instance.get();
  int level = canvas ? canvas->LoadStoredLevel() : 0;
  if (level == 0) {
    // The next level has not shipped yet: home, where the message waits, and the progress stays
    // on that level for when it comes.
    gf::Engine::get().scenes().loadScene(0);
    return;
  }
  if (SDKManager::Instance) SDKManager::Instance->levelSratEvent(level);
}

int GameManager::levelOfStored(int stored, int totalLevel) { return stored >= 1 && stored <= totalLevel ? stored : 1; }

}  // namespace glassfall
