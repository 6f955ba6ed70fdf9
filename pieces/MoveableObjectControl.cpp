#include "pieces/MoveableObjectControl.h"

#include <algorithm>
#include <cmath>

#include "core/AudioManager.h"
#include "core/GameManager.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "pieces/BallControl.h"
#include "pieces/Grounding.h"
#include "platform/Haptics.h"

namespace glassfall {

void MoveableObjectControl::onEnable() { rb = getComponent<gf::Rigidbody2D>(); }

void MoveableObjectControl::fixedUpdate() {
  if (!Ball || !rb) return;
  float vy = std::fabs(rb->velocity().y);
  if (vy > MaxVelocity) MaxVelocity = std::min(vy, 12.0f);
  if (MaxVelocity > 1.5f) shouldPlaySound = true;
}

void MoveableObjectControl::onCollisionEnter2D(const gf::Collision2D& collision) {
  gf::GameObject* other = collision.gameObject;
  if (!other) return;
  AudioManager* audio = AudioManager::Instance.get();
  bool panelNotActive = !GameManager::Instance || GameManager::Instance->levelCompletePanelNotActive;
  if (audio && panelNotActive && Ball) {
    bool played = false;
    if (other->compareTag("Ball") && shouldPlaySound) {
      audio->playSFX("BallBallSFX", 1);
      played = true;
    } else if (other->compareTag("MoveObject") && shouldPlaySound) {
      auto* move = other->getComponent<MoveableObjectControl>();
      if (move && move->Ball) audio->playSFX("BallBallSFX", 1);
      audio->playSFX("BallPlatfromSFX", MaxVelocity / 6);
      played = true;
    } else if (other->compareTag("Ballon") || other->compareTag("Spring") || !shouldPlaySound) {
      shouldPlaySound = false;
      MaxVelocity = 0;
    } else {
      audio->playSFX("BallPlatfromSFX", MaxVelocity / 6);
      played = true;
    }
    if (played) {
      if (audio->vibrationOn) Haptics::current().pulse(HapticPulse::LightImpact);
      shouldPlaySound = false;
      MaxVelocity = 0;
    }
  }
  if (groundsOnContact(*other)) Grounded = true;
}

gf::ComponentType MoveableObjectControl::fieldTable() {
  return gf::ComponentTypeBuilder<MoveableObjectControl>("MoveableObjectControl")
      .field("Ball", &MoveableObjectControl::Ball)
      .build();
}

}  // namespace glassfall
