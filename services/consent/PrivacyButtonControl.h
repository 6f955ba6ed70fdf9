#pragma once
// The settings screen's privacy button: it shows the consent window again, for reading only.
#include "engine/scene/Component.h"

namespace gf {
class Button;
}

namespace glassfall {

class PrivacyButtonControl : public gf::Behaviour {
 public:
  gf::Ref<gf::Button> btnManageGDPRConsent;

  void onEnable() override;
  void onDisable() override;

 private:
  int listener_ = -1;
};

}  // namespace glassfall
