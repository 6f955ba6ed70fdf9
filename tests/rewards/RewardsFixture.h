#pragma once
// A booted game on the home screen, and the moves the reward screens' tests share: open a panel
// of the canvas, press a button by name and let its press animation finish.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "canvas/GameCanvasControl.h"
#include "core/PrefKeys.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "platform/SettingsFile.h"
#include "services/AdController.h"
#include "support/GameHarness.h"

namespace gftest {

// Made before the game: the advert network fills no advert, so every offer meets "No Internet".
struct NoAdverts {
  NoAdverts() { glassfall::serviceSettings().set("mediation.fillShare", 0.0); }
  ~NoAdverts() { glassfall::serviceSettings().clearOverrides(); }
};

// Runs until an advert is ready (the first load after consent takes about a second).
inline bool waitForAdvert(GameHarness& h) {
  for (int i = 0;
       i < 40 && !(glassfall::AdController::Instance && glassfall::AdController::Instance->isRewardedAvailable()); ++i)
    h.advance(0.1);
  return glassfall::AdController::Instance && glassfall::AdController::Instance->isRewardedAvailable();
}

// Sits through the advert that is showing to its end and closes it: the reward has come.
inline void watchAdvert(GameHarness& h) {
  h.advance(5.5);
  ASSERT_TRUE(h.press("AdvertCloseButton")) << "an advert was showing";
  h.advance(0.5);
}

class RewardsTest : public ::testing::Test {
 protected:
  GameHarness h{540, 960, /*render=*/false};

  // A panel of the canvas by name, open or not.
  gf::GameObject* panel(const std::string& name) const {
    gf::Transform* t = glassfall::GameCanvasControl::Instance->transform()->find(name);
    return t ? t->gameObject() : nullptr;
  }
  bool open(const std::string& name) const {
    gf::GameObject* p = panel(name);
    return p && p->activeInHierarchy();
  }
  void show(const std::string& name) {
    panel(name)->setActive(true);
    h.advance(0.6);
  }
  int oneShots(const std::string& clip) const {
    auto* audio = h.audio();
    if (!audio) return 0;
    int n = 0;
    for (const auto& e : audio->eventsOf(gf::AudioEvent::Kind::OneShot)) n += e.clip == clip;
    return n;
  }
  // Every message box the canvas opens, by title.
  void canvasMessages(std::vector<std::string>& titles) {
    glassfall::GameCanvasControl::Instance->showMessage = [&titles](const std::string& title, const std::string&,
                                                                    const std::string&) { titles.push_back(title); };
  }
  // Taps the button and waits out its press (0.3 s) and what it starts.
  void tapAndWait(const std::string& name, double seconds = 0.5) {
    ASSERT_TRUE(h.press(name)) << name << " is not on screen";
    h.advance(seconds);
  }
};

}  // namespace gftest
