#include "screens/settings/SwitchIcon.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"

namespace glassfall {

gf::Graphic* SwitchIcon::of(gf::GameObject* button) {
  SwitchIcon* named = button ? button->getComponent<SwitchIcon>() : nullptr;
  return named ? named->icon.get() : nullptr;
}

}  // namespace glassfall
