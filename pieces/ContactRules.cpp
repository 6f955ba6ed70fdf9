#include "pieces/ContactRules.h"

#include <algorithm>
#include <cmath>

#include "core/AudioManager.h"
#include "core/GameManager.h"
#include "engine/scene/GameObject.h"
#include "pieces/BallControl.h"
#include "pieces/MoveableObjectControl.h"
#include "platform/Haptics.h"

namespace glassfall {

bool groundsOnContact(const gf::GameObject& other) {
  if (other.compareTag("Ground")) return true;
  if (other.compareTag("Ball")) {
    auto* ball = other.getComponent<BallControl>();
    return ball && ball->Grounded;
  }
  if (other.compareTag("MoveObject")) {
    auto* move = other.getComponent<MoveableObjectControl>();
    return move && move->Grounded;
  }
  return false;
}

void rememberFallSpeed(float verticalSpeed, float& MaxVelocity, bool& shouldPlaySound) {
  float speed = std::fabs(verticalSpeed);
  if (speed > MaxVelocity) MaxVelocity = std::min(speed, 12.0f);
  if (MaxVelocity > 1.5f) shouldPlaySound = true;
}

AudioManager* effectsAudio() {
  AudioManager* audio = AudioManager::Instance.get();
  bool panelNotActive = !GameManager::Instance || GameManager::Instance->levelCompletePanelNotActive;
  return panelNotActive ? audio : nullptr;
}

void lightPulse(const AudioManager& audio) {
  if (audio.vibrationOn) Haptics::current().pulse(HapticPulse::LightImpact);
}

void playHitSound(const gf::GameObject& other, HitSoundOf who, float& MaxVelocity, bool& shouldPlaySound) {
  AudioManager* audio = effectsAudio();
  if (!audio) return;
  bool played = false;
  if (other.compareTag("Ball") && shouldPlaySound) {
    audio->playSFX("BallBallSFX", 1);
    played = true;
  } else if (other.compareTag("MoveObject") && shouldPlaySound) {
    auto* move = other.getComponent<MoveableObjectControl>();
    bool ballLike = move && move->Ball;
    if (ballLike) audio->playSFX("BallBallSFX", 1);
    if (!ballLike || who == HitSoundOf::FreeObject) audio->playSFX("BallPlatfromSFX", MaxVelocity / 6);
    played = true;
  } else if (other.compareTag("Ballon") || other.compareTag("Spring") || !shouldPlaySound) {
    shouldPlaySound = false;
    MaxVelocity = 0;
  } else {
    audio->playSFX("BallPlatfromSFX", MaxVelocity / 6);
    played = true;
  }
  if (played) {
    lightPulse(*audio);
    shouldPlaySound = false;
    MaxVelocity = 0;
  }
}

}  // namespace glassfall
