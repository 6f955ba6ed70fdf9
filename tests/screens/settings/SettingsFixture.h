#pragma once
// The real game booted headless, with the pause, settings and pop-up panels reached as a player
// reaches them, and a recording link opener in place of the system's.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "canvas/GameCanvasControl.h"
#include "core/AudioManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "platform/LinkOpener.h"
#include "screens/settings/AudioSwitches.h"
#include "screens/settings/PausePanelControl.h"
#include "support/GameHarness.h"

namespace settingstest {

class SettingsTest : public ::testing::Test {
 protected:
  // One press: the tap, then the 0.3 s press animation on unscaled time.
  static constexpr double kPress = 0.45;

  gftest::GameHarness h{540, 960, /*render=*/false};  // a phone's shape: the panels, not the drawing
  glassfall::RecordingLinkOpener* links = nullptr;

  void SetUp() override {
    auto recorder = std::make_unique<glassfall::RecordingLinkOpener>();
    links = recorder.get();
    glassfall::LinkOpener::install(std::move(recorder));
  }
  void TearDown() override { glassfall::LinkOpener::install(nullptr); }

  glassfall::GameCanvasControl& canvas() { return *glassfall::GameCanvasControl::Instance; }
  glassfall::AudioManager& audio() { return *glassfall::AudioManager::Instance; }
  gf::Engine& engine() { return h.engine(); }
  float timeScale() { return engine().time().timeScale; }
  gf::GameObject* find(const std::string& name) { return gf::GameObject::find(name); }
  gf::GameObject* pausePanel() { return canvas().pausePanel.get(); }
  bool showing(gf::GameObject* go) { return go && go->activeInHierarchy(); }

  // Taps a button by name and lets its press animation run.
  void tapButton(const std::string& name, double after = kPress) {
    ASSERT_TRUE(h.press(name)) << name << " is not on screen";
    h.advance(after);
  }

  // Level 1 running with its first ball waiting, then paused with the gameplay panel's button.
  void pauseLevel() {
    h.play(1, {}, 0.8);
    ASSERT_TRUE(showing(canvas().GamePanel.get()));
    tapButton("GameplayPauseButton", 1.0);
    ASSERT_TRUE(showing(pausePanel()));
    ASSERT_EQ(timeScale(), 0.0f);
  }

  void openSettings() {
    tapButton("SettingsButton", 0.8);
    ASSERT_TRUE(showing(find("SettingsPanel")));
  }

  // Escape, then long enough for a press and a 0.5 s panel animation.
  void escape(double after = 0.9) {
    gf::Input::pushEscape();
    h.frames(1);
    h.advance(after);
  }

  float iconAlpha(const std::string& button) { return glassfall::AudioSwitches::iconAlpha(find(button)); }
  bool musicPlaying() { return audio().ASMusic && audio().ASMusic->isPlaying(); }
  bool effectsMuted() { return audio().ASSFX && audio().ASSFX->mute(); }
};

}  // namespace settingstest
