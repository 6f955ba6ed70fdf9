#include "screens/settings/AudioSwitches.h"

#include <algorithm>
#include <cmath>

#include "core/AudioManager.h"
#include "core/PrefKeys.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "screens/settings/SwitchIcon.h"

namespace glassfall {

void AudioSwitches::setIcon(gf::GameObject* button, bool on) {
  if (gf::Graphic* icon = SwitchIcon::of(button)) icon->color.a = on ? kOnAlpha : kOffAlpha;
}

float AudioSwitches::iconAlpha(gf::GameObject* button) {
  gf::Graphic* icon = SwitchIcon::of(button);
  return icon ? icon->color.a : -1.0f;
}

void AudioSwitches::showSwitches(gf::GameObject* sound, gf::GameObject* music, gf::GameObject* vibration) {
  setIcon(music, Keys::Music.get() == 0);
  setIcon(sound, Keys::Sound.get() == 0);
  setIcon(vibration, Keys::Vibration.get() == 0);
  if (vibration) vibration->setActive(false);
}

bool AudioSwitches::toggle(const IntPref& key, gf::GameObject* button) {
  int old = key.get();
  key.set(old == 0 ? 1 : 0);
  bool on = old != 0;
  setIcon(button, on);
  return on;
}

void AudioSwitches::SoundButtonActivity(gf::GameObject* button) {
  bool on = toggle(Keys::Sound, button);
  if (AudioManager::Instance) AudioManager::Instance->TurfOffSound(on);
}

void AudioSwitches::MusicButtonActivity(gf::GameObject* button) {
  bool on = toggle(Keys::Music, button);
  if (AudioManager::Instance) AudioManager::Instance->TurfOffMusic(on);
}

void AudioSwitches::VibrationButtonActivity(gf::GameObject* button) {
  bool on = toggle(Keys::Vibration, button);
  if (AudioManager::Instance) AudioManager::Instance->vibrationOn = on;
}

void AudioSwitches::press(gf::GameObject* button, const std::string& action, std::function<void()> decide) {
  if (!button) return;
  gf::Transform* t = &button->transform();
  if (gf::Tweens::isTweening(t)) return;
  if (AudioManager::Instance) AudioManager::Instance->PlayButtonSFX(action == "Sound");
  float initial = t->localScale().x;
  gf::Vec3 down{0.9f * initial, 0.9f * initial, 0.9f * initial}, up{initial, initial, initial};
  gf::Sequence s = gf::sequence();
  s.append(gf::doScale(*t, down, 0.1f));
  s.append(gf::doScale(*t, up, 0.1f));
  s.append(gf::doScale(*t, up, 0.0f).setDelay(0.1f));
  s.setUpdate(true).onComplete(std::move(decide));
}

void AudioSwitches::setVolume(const IntPref& key, float value) {
  int percent = int(std::lround(std::clamp(value, 0.0f, 1.0f) * 100.0f));
  if (key.get() == percent && key.exists()) return;
  key.set(percent);
  if (AudioManager::Instance) AudioManager::Instance->ApplyVolumes();
}

float AudioSwitches::volume(const IntPref& key) { return float(key.get()) / 100.0f; }

}  // namespace glassfall
