#include "core/Level_json_manager.h"

#include "core/PersistentInstance.h"
#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"

namespace glassfall {

void Level_json_manager::awake() { claimPersistentInstance(Instance, this); }

void Level_json_manager::start() {
  // A duplicate waiting for its deferred destroy must not touch the file.
  if (Instance.get() != this) return;
  if (!hasLocation()) {
    if (gf::Prefs::isOpen())
      setLocation(gf::Prefs::store().file().parent_path(), &gf::Prefs::store());
    else
      GF_LOG("Level_json_manager: no key/value store open, progress is kept in memory only");
  }
  CreateLevelInfoJson();
  update();
}

void Level_json_manager::update() {
  numberOfStars = GetTotalNumberOfStars();
  numberOfUnlockedLevels = GetNumberOfLevelUnlocked();
}

}  // namespace glassfall
