#include "screens/settings/SettingsPanelControl.h"

#include "core/PrefKeys.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/PopIn.h"
#include "engine/ui/Slider.h"
#include "screens/settings/AudioSwitches.h"
#include "screens/settings/ControlsCardControl.h"
#include "services/popup/LinkSettings.h"
#include "services/popup/WebViewHandler.h"

namespace glassfall {

void SettingsPanelControl::onEnable() {
  Instance = this;
  AudioSwitches::showSwitches(SoundButton.get(), MusicButton.get(), vibrationButton.get());
  if (MusicVolume) MusicVolume->setValue(AudioSwitches::volume(Keys::MusicVolume), false);
  if (SoundVolume) SoundVolume->setValue(AudioSwitches::volume(Keys::SoundVolume), false);
  gf::popIn(Card.get());  // the card pops in; the dim behind it simply appears
}

void SettingsPanelControl::OnBackButtonPressed() { AnimateButtonAndDecide(BackButton.get(), "Back"); }
void SettingsPanelControl::OnSoundButtonPressed() { AnimateButtonAndDecide(SoundButton.get(), "Sound"); }
void SettingsPanelControl::OnMusicButtonPressed() { AnimateButtonAndDecide(MusicButton.get(), "Music"); }
void SettingsPanelControl::OnvibrationButtonPressed() { AnimateButtonAndDecide(vibrationButton.get(), "Vibration"); }
void SettingsPanelControl::OnRateButtonPressed() { AnimateButtonAndDecide(RateButton.get(), "Rate"); }
void SettingsPanelControl::OnFBButtonPressed() { AnimateButtonAndDecide(FBButton.get(), "FBButton"); }
void SettingsPanelControl::OnInstaButtonPressed() { AnimateButtonAndDecide(InstaButton.get(), "InstaButton"); }
void SettingsPanelControl::OnControlsButtonPressed() { AnimateButtonAndDecide(ControlsButton.get(), "Controls"); }

void SettingsPanelControl::SoundButtonActivity() { AudioSwitches::SoundButtonActivity(SoundButton.get()); }
void SettingsPanelControl::MusicButtonActivity() { AudioSwitches::MusicButtonActivity(MusicButton.get()); }
void SettingsPanelControl::VibrationButtonActivity() { AudioSwitches::VibrationButtonActivity(vibrationButton.get()); }

bool SettingsPanelControl::OpenUrl(const std::string& url) { return WebViewHandler::Instance()->openURL(url); }

void SettingsPanelControl::AnimateButtonAndDecide(gf::GameObject* button, const std::string& action) {
  gf::Ref<SettingsPanelControl> self(this);
  AudioSwitches::press(button, action, [self, action] {
    if (self) self->Decide(action);
  });
}

void SettingsPanelControl::Decide(const std::string& action) {
  if (action == "Back") {
    gameObject()->setActive(false);
  } else if (action == "Sound") {
    SoundButtonActivity();
  } else if (action == "Music") {
    MusicButtonActivity();
  } else if (action == "Vibration") {
    VibrationButtonActivity();
  } else if (action == "Rate") {
    // The store app's page, or the same page on the web (a desktop has no store app); when
    // nothing opens either, a message says so and gives the address.
    WebViewHandler::Instance()->openOrSay({LinkSettings::storePage(), LinkSettings::storeWebPage()});
  } else if (action == "Controls") {
    if (ControlsCardControl::Instance) ControlsCardControl::Instance->Open();
  } else if (action == "FBButton") {
    WebViewHandler::Instance()->openOrSay({LinkSettings::firstSocialPage()});
  } else if (action == "InstaButton") {
    WebViewHandler::Instance()->openOrSay({LinkSettings::secondSocialPage()});
  }
}

}  // namespace glassfall
