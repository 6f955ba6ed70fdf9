#pragma once
// The run-wide game manager: the flags every level consults, the win and loss rules, the spawning
// of further balls and the first-run defaults. One instance lives for the whole run.
#include "core/GameFacts.h"
#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"

namespace glassfall {

class GameManager : public gf::Behaviour {
 public:
  static inline gf::Ref<GameManager> Instance;

  // Editor values, set by the start scene.
  gf::Prefab ball;  // the ball GenerateBall clones
  gf::Vec3 BallSpawnPosition{0, 3.6f, 0};
  gf::Prefab levelJson;     // clone source of the progress store
  gf::Prefab themeManager;  // clone source of the theme manager
  gf::Ref<gf::GameObject> LevelCompletePanel;
  gf::Ref<gf::GameObject> levelCompleteParticle;  // not used

  bool forLevel = false;  // not used
  bool permitDrop = true;
  bool LevelOver = false;
  int TotalLevel = kLevelCount;
  int currentLevelRetryNumber = 0;
  bool skipHandShown = false;
  bool levelCompletePanelNotActive = true;

  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void start() override;
  void update() override;

  void GenerateBall();
  void CheckGameOver();
  void checkNextLevel();
  void OpenLevelCommpletePanel();

  // The star count a win gives: min(3, 3 + required - dropped), not clamped from below.
  static int starsFor(int ballRequired, int ballDropped);
  // The level a stored "CurrentLevel" stands for: itself when it is a level of the game
  // (1..totalLevel), else level 1 -- 0 is a first run's "none yet", anything else a damaged store.
  static int levelOfStored(int stored, int totalLevel);
  // True when the scene has glasses and every one of them is broken.
  static bool allGlassesTaken();

 private:
  gf::Subscription sceneLoaded_;
  bool duplicate_ = false;
};

}  // namespace glassfall
