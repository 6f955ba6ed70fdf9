#pragma once
// The pause panel over a running level: continue (or close), level selection, home and the sound
// and music switches. It is opened with the game's time scale at 0 (the gameplay panel's pause
// button) and every way out restores time scale 1. Everything it animates runs on unscaled time.
#include <string>

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace gf {
class Scene;
}

namespace glassfall {

class PausePanelControl : public gf::Behaviour {
 public:
  static inline gf::Ref<PausePanelControl> Instance;  // the last one enabled

  gf::Ref<gf::GameObject> CloseButton, HomeButton, SoundButton, MusicButton, vibrationButton, LevelButton,
      ContinueButton;

  void onEnable() override;
  void onDisable() override;

  void OnCloseButtonPressed();
  void OnContinueButtonPressed();
  void OnSoundButtonPressed();
  void OnMusicButtonPressed();
  void OnvibrationButtonPressed();
  void OnLevelButtonPressed();
  void OnHomeButtonPressed();

  void SoundButtonActivity();
  void MusicButtonActivity();
  void VibrationButtonActivity();

  void OnSceneLoaded(gf::Scene& scene, int mode);

  // What a press does once its animation has run ("Close", "Sound", "Music", "Vibration",
  // "Level", "Home").
  void Decide(const std::string& action);

  // True while the closing shrink runs.
  bool closing() const { return closing_; }

  static constexpr float kCloseSeconds = 0.5f;

 private:
  void AnimateButtonAndDecide(gf::GameObject* button, const std::string& action);
  void close();

  gf::Subscription sceneLoaded_;
  bool closing_ = false;
};

}  // namespace glassfall
