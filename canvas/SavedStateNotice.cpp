#include "canvas/SavedStateNotice.h"

#include "canvas/GameCanvasControl.h"
#include "core/Level_json_manager.h"
#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/Prefs.h"

namespace glassfall {

SavedStateNotice::Message SavedStateNotice::startMessage() {
  using Outcome = gf::StoreOpenReport::Outcome;
  const gf::StoreOpenReport& store = gf::Prefs::openReport();
  if (store.outcome == Outcome::Replaced)
    return {"SAVE DAMAGED",
            "Your saved coins and settings could not be read. A new save was started; the old one is kept."};
  if (store.outcome == Outcome::Repaired)
    return {"SAVE REPAIRED",
            "Part of your saved coins and settings was damaged. It was set right; the old save is kept."};
  if (store.outcome == Outcome::ReadOnly || store.outcome == Outcome::MemoryOnly)
    return {"NOT SAVING",
            "Progress cannot be saved on this device right now. Play on: it is kept until the game closes."};
  if (Level_json_manager* progress = Level_json_manager::Instance.get()) {
    const auto& report = progress->startReport();
    if (report.outcome == LevelProgress::Outcome::Recovered)
      return {"PROGRESS REPAIRED",
              "Your level progress was damaged. It was rebuilt from all that could still be read."};
  }
  return {};
}

bool SavedStateNotice::progressIsSaved() {
  if (gf::Prefs::isOpen() && !gf::Prefs::store().persistent()) return false;
  Level_json_manager* progress = Level_json_manager::Instance.get();
  return !progress || !progress->hasUnsavedChanges();
}

std::string SavedStateNotice::notSavedReason() {
  if (progressIsSaved()) return {};
  if (gf::Prefs::isOpen() && !gf::Prefs::store().persistent()) return gf::Prefs::store().notSavingReason();
  Level_json_manager* progress = Level_json_manager::Instance.get();
  return progress && !progress->lastSaveError().empty() ? progress->lastSaveError()
                                                        : "the progress file was not written";
}

void SavedStateNotice::update() {
  // Told on the home screen once it has been up a moment (the progress store reads its file a
  // frame after the start scene starts); a tool that goes straight into a level is not stopped by
  // a message box in front of it, and the player hears of it on the next visit home.
  Level_json_manager* progress = Level_json_manager::Instance.get();
  const bool home = gf::Engine::get().scenes().activeSceneIndex() == 0;
  homeSeconds_ = home ? homeSeconds_ + gf::Engine::get().time().unscaledDeltaTime : 0;
  if (!told_ && homeSeconds_ >= 0.5 && progress && progress->startReport().outcome != LevelProgress::Outcome::NotRun) {
    told_ = true;
    const Message m = startMessage();
    if (!m.title.empty())
      if (GameCanvasControl* canvas = GameCanvasControl::Instance.get())
        canvas->Show_iOS_Native_Dialouge(m.title, m.body, "OK", false);
  }
  const bool warn = !progressIsSaved();
  if (banner && banner->activeSelf() != warn) banner->setActive(warn);
}

}  // namespace glassfall
