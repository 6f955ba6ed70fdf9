#pragma once
// Names the icon of a round switch button, whose alpha shows the switch's state: the layout that
// builds the button adds this beside it, and the switches reach the icon through it.
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace gf {
class Graphic;
}  // namespace gf

namespace glassfall {

class SwitchIcon : public gf::Behaviour {
 public:
  gf::Ref<gf::Graphic> icon;

  // The icon of `button`; null for a null button or one built without a switch icon.
  static gf::Graphic* of(gf::GameObject* button);
};

}  // namespace glassfall
