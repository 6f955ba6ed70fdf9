#pragma once
// The music, sound and vibration switches the pause and settings panels share. Each switch is a
// stored integer in the reverse sense (0 on, the default; 1 off) and a button whose icon (named by
// its SwitchIcon) shows the state by its alpha (1 on, 0.25 off).
#include <functional>
#include <string>

namespace gf {
class GameObject;
}

namespace glassfall {

class IntPref;

class AudioSwitches {
 public:
  static constexpr float kOnAlpha = 1.0f;
  static constexpr float kOffAlpha = 0.25f;

  // Icons from the stored values, then the vibration button hidden: only sound and music are
  // switched on these panels, while the stored vibration setting keeps applying.
  static void showSwitches(gf::GameObject* sound, gf::GameObject* music, gf::GameObject* vibration);

  // Toggle: store the negation, set the icon, tell the audio manager the new state.
  static void SoundButtonActivity(gf::GameObject* button);
  static void MusicButtonActivity(gf::GameObject* button);
  static void VibrationButtonActivity(gf::GameObject* button);

  // The shared animated press of the panels (ignored while the button animates; 0.9x and back
  // and a hold, on unscaled time; then `action`), with one difference in the click: the sound
  // switch's own press is heard only when it turns sound back on.
  static void press(gf::GameObject* button, const std::string& action, std::function<void()> decide);

  static float iconAlpha(gf::GameObject* button);  // -1 without an icon

  // A volume slider's value (0..1) stored in percent under `key` and heard at once.
  static void setVolume(const IntPref& key, float value);
  static float volume(const IntPref& key);

 private:
  // Returns whether the switch is now on.
  static bool toggle(const IntPref& key, gf::GameObject* button);
  static void setIcon(gf::GameObject* button, bool on);
};

}  // namespace glassfall
