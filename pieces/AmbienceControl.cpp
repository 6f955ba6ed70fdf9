#include "pieces/AmbienceControl.h"

#include "core/AudioManager.h"
#include "core/LevelControl.h"
#include "pieces/ControllerScript.h"

namespace glassfall {

void AmbienceControl::update() {
  // A duplicate from a later level is on its way out: it never sounds.
  if (!source || ControllerScript::Instance.get() != getComponent<ControllerScript>()) return;
  AudioManager* audio = AudioManager::Instance.get();
  const bool effectsOn = audio && audio->ASSFX && !audio->ASSFX->mute();
  const bool wanted = effectsOn && LevelControl::Instance;
  if (wanted && !started_) {
    source->play();
    started_ = true;
  } else if (wanted && paused_) {
    source->unPause();
    paused_ = false;
  } else if (!wanted && started_ && !paused_) {
    source->pause();
    paused_ = true;
  }
}

gf::ComponentType AmbienceControl::fieldTable() {
  return gf::ComponentTypeBuilder<AmbienceControl>("AmbienceControl").build();
}

}  // namespace glassfall
