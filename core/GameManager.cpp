#include "core/GameManager.h"

#include <algorithm>

#include "core/LevelControl.h"
#include "core/LevelEvents.h"
#include "core/LevelPieces.h"
#include "core/Level_json_manager.h"
#include "core/PersistentInstance.h"
#include "core/PrefKeys.h"
#include "core/ThemeManager.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace glassfall {

void GameManager::awake() {
  gf::Engine::get().setTargetFrameRate(60);
  gf::Input::multiTouchEnabled = false;
  duplicate_ = !claimPersistentInstance(Instance, this);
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
    auto* control = g->getComponent<GlassPiece>();
    float speed = body ? body->velocity().length() : 0;
    bool walled = control && control->walled;
    if (speed < 0.75f && !walled) ++resting;
  }
  LevelControl* level = LevelControl::Instance.get();
  bool special = !(level && level->checkForSpecialGameOver) || level->SpecialLevelOver;
  if (resting == glasses.size() && special) {
    LevelOver = true;
    LevelEvents::lost.emit();
  }
}

int GameManager::starsFor(int ballRequired, int ballDropped) { return std::min(3, 3 + ballRequired - ballDropped); }

bool GameManager::allGlassesTaken() {
  auto glasses = gf::GameObject::findGameObjectsWithTag("WineGlass");
  if (glasses.empty()) return false;
  for (gf::GameObject* g : glasses) {
    auto* glass = g->getComponent<GlassPiece>();
    if (!glass || !glass->broken()) return false;
  }
  return true;
}

void GameManager::checkNextLevel() {
  if (!allGlassesTaken()) return;
  permitDrop = false;
  LevelOver = true;
  LevelControl* level = LevelControl::Instance.get();
  if (level) LevelEvents::won.emit(starsFor(level->ballRequired, level->ballDropped));
  invoke("OpenLevelCommpletePanel", 1.5f, [this] { OpenLevelCommpletePanel(); });
}

void GameManager::OpenLevelCommpletePanel() {
  if (LevelOver) LevelEvents::completeDue.emit();
}

int GameManager::levelOfStored(int stored, int totalLevel) { return stored >= 1 && stored <= totalLevel ? stored : 1; }

}  // namespace glassfall
