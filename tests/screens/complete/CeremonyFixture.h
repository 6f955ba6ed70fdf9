#pragma once
// A booted game and the few moves the level-complete tests share: open the panel over a loaded
// level with a given star count, run the ceremony to its end, read the progress file as it lies
// on disk.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>

#include "canvas/GameCanvasControl.h"
#include "core/GameManager.h"
#include "core/LevelProgress.h"
#include "core/Level_json_manager.h"
#include "core/PrefKeys.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "screens/complete/LevelCompletePanelControl.h"
#include "screens/complete/ShowCoin.h"
#include "screens/complete/StarPanelActivity.h"
#include "support/GameHarness.h"

namespace gftest {

class CeremonyTest : public ::testing::Test {
 protected:
  GameHarness h{540, 960, /*render=*/false};  // a phone's shape: the ceremony, not the drawing

  glassfall::LevelCompletePanelControl* panel() const { return glassfall::LevelCompletePanelControl::Instance.get(); }
  glassfall::GameCanvasControl* canvas() const { return glassfall::GameCanvasControl::Instance.get(); }

  // Runs frames until the panel reports its ceremony over; false if it did not within `limit`.
  bool runCeremony(double limit = 10) {
    for (double t = 0; t < limit; t += h.engine().time().unscaledDeltaTime) {
      if (panel() && panel()->ceremonyFinished()) return true;
      h.frames(1);
    }
    return panel() && panel()->ceremonyFinished();
  }

  // As a won (or, with 0 stars, skipped) level ends: the level is over and the canvas opens the panel.
  void finishLevel(int stars) {
    glassfall::GameManager::Instance->LevelOver = true;
    glassfall::GameManager::Instance->permitDrop = false;
    canvas()->currentStarCount = stars;
    canvas()->ShowLevelCompletePanel();
    h.frames(1);
  }

  // Level `level` loaded as its level button loads it, with `best` stars already on record.
  void enterLevel(int level, int best = 0) {
    glassfall::Keys::CurrentLevel.set(level);
    glassfall::Level_json_manager::Instance->SetLevelStarTaken(level, best);
    h.loadLevel(1);  // the only scene the tests need: the panel reads the level from "CurrentLevel"
  }

  // The progress file as written, not the copy in memory.
  glassfall::MainObjectData progressOnDisk() const {
    std::ifstream in(h.dataDir() / glassfall::LevelProgress::kFileName);
    std::stringstream text;
    text << in.rdbuf();
    auto parsed = glassfall::LevelProgress::parse(text.str());
    EXPECT_TRUE(parsed.has_value()) << "the progress file does not parse";
    return parsed.value_or(glassfall::MainObjectData{});
  }

  int oneShots(const std::string& clip) const {
    auto* audio = h.audio();
    if (!audio) return 0;
    auto shots = audio->eventsOf(gf::AudioEvent::Kind::OneShot);
    return int(std::count_if(shots.begin(), shots.end(), [&](const gf::AudioEvent& e) { return e.clip == clip; }));
  }

  // Coins in flight anywhere on the panel (the star coins fly on its card, under its labels).
  int flyingCoins() const { return panel() ? flyingUnder(panel()->gameObject()) : 0; }
  static int flyingUnder(gf::GameObject* go) {
    int n = 0;
    for (gf::GameObject* c : go->childObjects())
      n += (c->name == "FlyingCoin" && !c->isDestroyPending() ? 1 : 0) + flyingUnder(c);
    return n;
  }

  bool shown(const gf::Ref<gf::GameObject>& go) const { return go && go->activeInHierarchy(); }
};

}  // namespace gftest
