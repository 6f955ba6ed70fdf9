#include "pieces/KnifeControl.h"

#include "core/AudioManager.h"
#include "engine/physics/Rigidbody2D.h"
#include "pieces/ContactRules.h"

namespace glassfall {

void KnifeControl::onEnable() { rb = getComponent<gf::Rigidbody2D>(); }

void KnifeControl::fixedUpdate() {
  if (rb) rememberFallSpeed(rb->velocity().y, MaxVelocity, shouldPlaySound);
}

void KnifeControl::onCollisionEnter2D(const gf::Collision2D&) {
  AudioManager* audio = effectsAudio();
  if (!audio) return;
  if (shouldPlaySound) {
    audio->playSFX("BallPlatfromSFX", MaxVelocity / 6);
    lightPulse(*audio);
  }
  shouldPlaySound = false;
  MaxVelocity = 0;
}

gf::ComponentType KnifeControl::fieldTable() { return gf::ComponentTypeBuilder<KnifeControl>("KnifeControl").build(); }

}  // namespace glassfall
