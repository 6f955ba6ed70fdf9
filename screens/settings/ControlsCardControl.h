#pragma once
// The card of the keys and the gamepad: opened from the settings' CONTROLS, and by itself once,
// the first time a player presses a key in a level (stored under "ControlsCardShown"), so a
// keyboard player learns the rest of the keys. OK (Enter) or Escape closes it.
#include "engine/scene/Component.h"

namespace glassfall {

class ControlsCardControl : public gf::Behaviour {
 public:
  static inline gf::Ref<ControlsCardControl> Instance;  // set by the layout

  gf::Ref<gf::GameObject> Card;  // pops in when the card opens
  gf::Ref<gf::GameObject> OkButton;

  void onEnable() override;

  void Open();
  void OnOkButtonPressed();
  // A key went down while a level had the keys: the card, the first time for this player.
  static void OnKeyInLevel();
};

}  // namespace glassfall
