#pragma once
// The settings panel's full-screen switch (desktop): a press switches the game's window between
// full screen and a window, as F11 and Alt+Enter do; its icon shows the state by its alpha, as the
// sound and music switches do (1 on, 0.25 off). Without a window it changes nothing.
#include "engine/scene/Component.h"

namespace glassfall {

class FullscreenSwitch : public gf::Behaviour {
 public:
  void OnFullscreenButtonPressed();
  void update() override;
  static bool fullscreen();
};

}  // namespace glassfall
