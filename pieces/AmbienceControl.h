#pragma once
// The sound of the outdoors the levels stand in: a breeze and the odd bird, looping quietly under
// the music while a level is on screen and the effects are on. Its object carries a
// `ControllerScript`, so every level may bring one and the first keeps sounding from level to
// level without starting over; the others go.
#include "engine/audio/AudioSource.h"
#include "engine/scene/Component.h"
#include "engine/serial/ComponentTypes.h"

namespace glassfall {

class AmbienceControl : public gf::Behaviour {
 public:
  gf::Ref<gf::AudioSource> source;

  void update() override;
  // Whether the loop is sounding now (started and not paused).
  bool sounding() const { return started_ && !paused_; }
  static gf::ComponentType fieldTable();

 private:
  bool started_ = false, paused_ = false;
};

}  // namespace glassfall
