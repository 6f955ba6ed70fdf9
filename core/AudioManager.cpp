#include "core/AudioManager.h"

#include "core/PersistentInstance.h"
#include "core/PrefKeys.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"

namespace glassfall {

void AudioManager::awake() {
  duplicate_ = !claimPersistentInstance(Instance, this);
  if (duplicate_) return;
}

void AudioManager::loadDefaultClips() {
  auto clip = [](const char* name) { return gf::AudioClip::find(name); };
  BGMusic = clip("BGMusic");
  ButtonSFX = clip("ButtonSFX");
  starSFX = clip("starSFX");
  BadgeSFX = clip("BadgeSFX");
  ConfettiSFX = clip("ConfettiSFX");
  BallPlatfromSFX = clip("BallPlatfromSFX");
  BallBallSFX = clip("BallBallSFX");
  CoinGrabSFX = clip("Coin");
  spinWheelSpin = clip("SpinWheel");
  spinWheelPrize = clip("SpinWheelPrize");
  ropeBreakSFX = clip("RopeBreak");
  SpringSFX = clip("Spring");
  ScratchSFX = clip("ScratchLoop");
  BallHitGlassSFX.clear();
  GlassBreakSFX.clear();
  for (int i = 1; i <= 3; ++i) {
    if (auto c = clip(("BallHitGlass_" + std::to_string(i)).c_str())) BallHitGlassSFX.push_back(c);
    if (auto c = clip(("GlassBreak_" + std::to_string(i)).c_str())) GlassBreakSFX.push_back(c);
  }
  ASMusic = gameObject()->addComponent<gf::AudioSource>();
  ASSFX = gameObject()->addComponent<gf::AudioSource>();
  ASSC = gameObject()->addComponent<gf::AudioSource>();
}

void AudioManager::onEnable() {
  if (duplicate_) return;
  if (ASMusic) {
    ASMusic->clip = BGMusic;
    ASMusic->loop = true;
    if (Keys::Music.get() == 0) ASMusic->play();
  }
  if (ASSFX && Keys::Sound.get() != 0) ASSFX->setMute(true);
  vibrationOn = Keys::Vibration.get() == 0;
  ApplyVolumes();
}

void AudioManager::ApplyVolumes() {
  if (duplicate_) return;
  const float music = float(Keys::MusicVolume.get()) / 100.0f, sound = float(Keys::SoundVolume.get()) / 100.0f;
  if (ASMusic) ASMusic->setVolume(music);
  if (ASSFX) ASSFX->setVolume(sound);
  if (ASSC) ASSC->setVolume(sound);
}

// The music source may be switched on only after this manager (components wake in the order they
// were added): start the music here too, once everything on the object is awake.
void AudioManager::start() {
  if (duplicate_ || !ASMusic) return;
  if (Keys::Music.get() == 0 && !ASMusic->isPlaying()) ASMusic->play();
}

gf::AudioClipPtr AudioManager::clipFor(const std::string& name) const {
  auto pick = [](const std::vector<gf::AudioClipPtr>& list) -> gf::AudioClipPtr {
    return list.empty() ? nullptr : list[gf::Random::range(0, int(list.size()))];
  };
  if (name == "SpinWheel") return spinWheelSpin;
  if (name == "SpinWheelPrize") return spinWheelPrize;
  if (name == "BallHitGlass") return pick(BallHitGlassSFX);
  if (name == "GlassBreak") return pick(GlassBreakSFX);
  if (name == "BallPlatfromSFX") return BallPlatfromSFX;
  if (name == "BallBallSFX") return BallBallSFX;
  if (name == "BadgeSFX") return BadgeSFX;
  if (name == "Coin") return CoinGrabSFX;
  if (name == "starSFX") return starSFX;
  if (name == "ConfettiSFX") return ConfettiSFX;
  if (name == "Spring") return SpringSFX;
  if (name == "RopeBreak") return ropeBreakSFX;
  return nullptr;
}

void AudioManager::playSFX(const std::string& SFXName, float volume) {
  if (advertShowing && advertShowing()) return;
  if (!ASSFX || ASSFX->mute()) return;
  if (auto clip = clipFor(SFXName)) ASSFX->playOneShot(clip, volume);
}

void AudioManager::PlayButtonSFX(bool soundButton) {
  if (!ASSFX) return;
  if (!soundButton) {
    if (!ASSFX->mute()) ASSFX->playOneShot(ButtonSFX, 1);
    return;
  }
  if (Keys::Sound.get() == 0) {
    ASSFX->playOneShot(ButtonSFX, 0);
  } else {
    ASSFX->playOneShot(ButtonSFX, 1);
    ASSFX->setMute(false);
  }
}

void AudioManager::TurfOffMusic(bool offOn) {
  if (!ASMusic) return;
  if (offOn) {
    if (ASMusic->isPlaying()) return;
    ASMusic->unPause();
    if (!ASMusic->isPlaying()) ASMusic->play();
  } else {
    ASMusic->pause();
  }
}

void AudioManager::TurfOffSound(bool offOn) {
  if (ASSFX) ASSFX->setMute(!offOn);
}

void AudioManager::BGMusicActivity(bool onORoff) {
  if (Keys::Music.get() != 0) return;
  TurfOffMusic(onORoff);
}

void AudioManager::playScratchCardSound(bool playOrPause) {
  if (!ASSC) return;
  if (Keys::Sound.get() == 0 && playOrPause) {
    if (!ASSC->isPlaying()) {
      ASSC->clip = ScratchSFX;
      ASSC->loop = true;
      ASSC->play();
    }
    ASSC->setMute(false);
  } else {
    ASSC->setMute(true);
  }
}

}  // namespace glassfall
