#include "screens/settings/ControlsCardControl.h"

#include "canvas/GameCanvasControl.h"
#include "core/PrefKeys.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/PopIn.h"

namespace glassfall {

void ControlsCardControl::onEnable() { gf::popIn(Card.get()); }

void ControlsCardControl::Open() { gameObject()->setActive(true); }

void ControlsCardControl::OnOkButtonPressed() {
  gf::Ref<ControlsCardControl> self(this);
  GameCanvasControl::AnimateButtonAndDecide(OkButton.get(), [self] {
    if (self) self->gameObject()->setActive(false);
  });
}

void ControlsCardControl::OnKeyInLevel() {
  if (Keys::ControlsCardShown.get() != 0 || !Instance) return;
  Keys::ControlsCardShown.set(1);
  Instance->Open();
}

}  // namespace glassfall
