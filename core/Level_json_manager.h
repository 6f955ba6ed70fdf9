#pragma once
// The run-wide keeper of level progress: one persistent instance, cloned by the game manager in the
// start scene. It reads or creates "Level_Info.json" at its start step and keeps the totals that
// the screens show up to date every frame. The progress itself is LevelProgress.
#include "core/LevelProgress.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace glassfall {

class Level_json_manager : public gf::Behaviour, public LevelProgress {
 public:
  static inline gf::Ref<Level_json_manager> Instance;

  int numberOfStars = 0;           // total best stars, recomputed every frame
  int numberOfUnlockedLevels = 0;  // recomputed every frame

  // Keeps the first instance (later duplicates destroy themselves) and survives scene loads.
  void awake() override;
  // Without an explicit setLocation, uses the folder of the open key/value store (the data folder).
  void start() override;
  void update() override;
};

}  // namespace glassfall
