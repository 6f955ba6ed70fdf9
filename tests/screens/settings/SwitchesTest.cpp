// The sound, music and vibration switches of both panels: stored in the reverse sense (0 on),
// shown by the icon's alpha, applied through the audio manager at once, and the sound switch's
// own click heard only when it brings sound back.
#include <functional>

#include "SettingsFixture.h"
#include "core/PrefKeys.h"
#include "screens/settings/SettingsPanelControl.h"

namespace settingstest {
namespace {

using glassfall::AudioSwitches;
using glassfall::IntPref;
namespace Keys = glassfall::Keys;

TEST_F(SettingsTest, MissingKeysShowEverySwitchOnAndTheVibrationButtonIsNeverShown) {
  ASSERT_FALSE(Keys::Music.exists());
  openSettings();
  EXPECT_FLOAT_EQ(iconAlpha("SettingsMusicButton"), AudioSwitches::kOnAlpha);
  EXPECT_FLOAT_EQ(iconAlpha("SettingsSoundButton"), AudioSwitches::kOnAlpha);
  EXPECT_EQ(find("SettingsVibrationButton"), nullptr);
  tapButton("SettingsBackButton");
  EXPECT_FALSE(showing(find("SettingsPanel")));

  pauseLevel();
  EXPECT_FLOAT_EQ(iconAlpha("PauseMusicButton"), AudioSwitches::kOnAlpha);
  EXPECT_FLOAT_EQ(iconAlpha("PauseSoundButton"), AudioSwitches::kOnAlpha);
  EXPECT_EQ(find("PauseVibrationButton"), nullptr);
}

TEST_F(SettingsTest, StoredOffSwitchesOpenDimmed) {
  Keys::Music.set(1);
  Keys::Sound.set(1);
  openSettings();
  EXPECT_FLOAT_EQ(iconAlpha("SettingsMusicButton"), AudioSwitches::kOffAlpha);
  EXPECT_FLOAT_EQ(iconAlpha("SettingsSoundButton"), AudioSwitches::kOffAlpha);
}

// Each switch, pressed twice on the settings panel: the stored value, the icon and what the
// audio manager does after each press. The music source is started first, as a fresh install's
// music is on.
TEST_F(SettingsTest, SwitchesStoreTheReversedSenseAndApplyItAtOnce) {
  struct Case {
    const char* button;
    const IntPref* key;
    std::function<bool()> on;  // what the audio manager shows as "on"
  };
  const Case cases[] = {
      {"SettingsMusicButton", &Keys::Music, [this] { return musicPlaying(); }},
      {"SettingsSoundButton", &Keys::Sound, [this] { return !effectsMuted(); }},
  };
  openSettings();
  audio().TurfOffMusic(true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    ASSERT_TRUE(c.on());
    tapButton(c.button);
    EXPECT_EQ(c.key->get(), 1);
    EXPECT_FLOAT_EQ(iconAlpha(c.button), AudioSwitches::kOffAlpha);
    EXPECT_FALSE(c.on());
    tapButton(c.button);
    EXPECT_EQ(c.key->get(), 0);
    EXPECT_FLOAT_EQ(iconAlpha(c.button), AudioSwitches::kOnAlpha);
    EXPECT_TRUE(c.on());
  }
}

TEST_F(SettingsTest, VibrationToggleStoresAndSetsTheAudioManagersFlag) {
  openSettings();
  auto* panel = glassfall::SettingsPanelControl::Instance.get();
  ASSERT_NE(panel, nullptr);
  panel->VibrationButtonActivity();
  EXPECT_EQ(Keys::Vibration.get(), 1);
  EXPECT_FALSE(audio().vibrationOn);
  panel->VibrationButtonActivity();
  EXPECT_EQ(Keys::Vibration.get(), 0);
  EXPECT_TRUE(audio().vibrationOn);

  // Anything but 0 counts as off, and the toggle turns it on.
  Keys::Vibration.set(7);
  panel->VibrationButtonActivity();
  EXPECT_EQ(Keys::Vibration.get(), 0);
  EXPECT_TRUE(audio().vibrationOn);
}

TEST_F(SettingsTest, TheSoundSwitchClickIsSilentTurningOffAndHeardTurningOn) {
  openSettings();
  gf::NullAudioBackend* rec = h.audio();
  ASSERT_NE(rec, nullptr);
  std::string click = audio().ButtonSFX ? audio().ButtonSFX->name() : "";
  auto clicksHeard = [&] {
    int n = 0;
    for (const auto& e : rec->heardOneShots()) n += e.clip == click;
    return n;
  };

  rec->clear();
  tapButton("SettingsSoundButton");  // off
  EXPECT_EQ(Keys::Sound.get(), 1);
  EXPECT_EQ(clicksHeard(), 0);

  tapButton("SettingsMusicButton");  // an ordinary press while sound is off
  EXPECT_EQ(clicksHeard(), 0);

  tapButton("SettingsSoundButton");  // on: its own click comes back with it
  EXPECT_EQ(Keys::Sound.get(), 0);
  EXPECT_EQ(clicksHeard(), 1);

  tapButton("SettingsMusicButton");
  EXPECT_EQ(clicksHeard(), 2);
}

}  // namespace
}  // namespace settingstest

#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

namespace settingstest {
namespace {

// The settings' volume sliders: a press along a track sets that volume, stored in percent and
// heard at once; the sliders show the stored volumes when the panel opens again; with the keys'
// focus on a handle, Left and Right step it by a tenth.
TEST_F(SettingsTest, VolumeSlidersStoreAndApplyTheVolumes) {
  namespace Keys = glassfall::Keys;
  EXPECT_EQ(Keys::MusicVolume.get(), 100) << "full volume for a new player";
  openSettings();
  gf::GameObject* track = find("SettingsMusicVolume");
  ASSERT_TRUE(track);
  gf::Rect r = static_cast<gf::RectTransform&>(track->transform()).worldRect();
  h.tap({r.x + r.w * 0.25f, r.y + r.h * 0.5f});
  h.advance(0.1);
  EXPECT_NEAR(Keys::MusicVolume.get(), 25, 1);
  EXPECT_NEAR(audio().ASMusic->volume(), 0.25f, 0.011f);
  EXPECT_EQ(Keys::SoundVolume.get(), 100) << "the other slider untouched";

  escape(kPress);
  openSettings();
  EXPECT_NEAR(track->getComponent<gf::Slider>()->value(), 0.25f, 0.011f) << "shows the stored volume";

  gf::GameObject* handle = find("SettingsSoundVolume")->transform().find("Handle")->gameObject();
  for (int i = 0; i < 12; ++i) {
    gf::Input::pushKey("Tab", true);
    gf::Input::pushKey("Tab", false);
    h.frames(2);
    if (gf::EventSystem::instance()->focused() == handle) break;
  }
  ASSERT_EQ(gf::EventSystem::instance()->focused(), handle) << "Tab reaches the handle";
  for (int i = 0; i < 3; ++i) {
    gf::Input::pushKey("Left", true);
    gf::Input::pushKey("Left", false);
    h.frames(2);
  }
  EXPECT_EQ(Keys::SoundVolume.get(), 70);
  EXPECT_NEAR(audio().ASSFX->volume(), 0.7f, 0.011f);
}

}  // namespace
}  // namespace settingstest
