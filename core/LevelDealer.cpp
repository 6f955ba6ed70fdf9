/*
 * Hands scene changes to the engine; start only queues the same next-scene step that callers can
 * also run at once.
 */
#include "core/LevelDealer.h"

#include "engine/core/Engine.h"

namespace glassfall {

void LevelDealer::start() {
  invoke("LoadNexLevel", loadSceneTimeAfter, [this] { LoadNexLevel(); });
}

void LevelDealer::LoadNextLevelByName(const std::string& levelName) { gf::Engine::get().scenes().loadScene(levelName); }

void LevelDealer::LoadNexLevel() {
  auto& scenes = gf::Engine::get().scenes();
  // Build order decides what follows: with scene 4 active, this loads 5.
  scenes.loadScene(scenes.activeSceneIndex() + 1);
}

}  // namespace glassfall
