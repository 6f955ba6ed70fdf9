#pragma once
// The settings panel of the home screen: the sound and music switches, a rate button that opens
// the game's store page and two buttons for the publisher's social pages. It has no state of its
// own: the switches live in the key/value store and the addresses in the link settings.
#include <string>

#include "engine/scene/Component.h"

namespace gf {
class Slider;
}

namespace glassfall {

class SettingsPanelControl : public gf::Behaviour {
 public:
  static inline gf::Ref<SettingsPanelControl> Instance;  // set when enabled

  gf::Ref<gf::GameObject> BackButton, SoundButton, MusicButton, vibrationButton, RateButton, FBButton, InstaButton;
  gf::Ref<gf::GameObject> Card;                  // the part that pops in when the panel opens (layout)
  gf::Ref<gf::Slider> MusicVolume, SoundVolume;  // show the stored volumes when the panel opens
  gf::Ref<gf::GameObject> ControlsButton;        // opens the controls card

  void onEnable() override;

  void OnBackButtonPressed();
  void OnSoundButtonPressed();
  void OnMusicButtonPressed();
  void OnvibrationButtonPressed();
  void OnRateButtonPressed();
  void OnFBButtonPressed();
  void OnInstaButtonPressed();
  void OnControlsButtonPressed();

  void SoundButtonActivity();
  void MusicButtonActivity();
  void VibrationButtonActivity();

  // Opens an address through the platform's link opener; false when it was refused.
  bool OpenUrl(const std::string& url);

  // What a press does once its animation has run ("Back", "Sound", "Music", "Vibration", "Rate",
  // "FBButton", "InstaButton", "Controls").
  void Decide(const std::string& action);

 private:
  void AnimateButtonAndDecide(gf::GameObject* button, const std::string& action);
};

}  // namespace glassfall
