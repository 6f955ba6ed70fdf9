#pragma once
// Loads scenes by name or the next one by build index, optionally after a delay at start.
#include <string>

#include "engine/scene/Component.h"

namespace glassfall {

class LevelDealer : public gf::Behaviour {
 public:
  float loadSceneTimeAfter = 0;

  void start() override;
  void LoadNextLevelByName(const std::string& levelName);
  void LoadNexLevel();
};

}  // namespace glassfall
