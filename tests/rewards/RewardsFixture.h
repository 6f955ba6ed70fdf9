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
#include "support/GameHarness.h"

namespace gftest {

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
