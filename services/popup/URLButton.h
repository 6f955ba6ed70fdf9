#pragma once
// A button that opens the web address written on its own label (its first child's text).
#include <string>

#include "engine/scene/Component.h"

namespace gf {
class Button;
}

namespace glassfall {

class URLButton : public gf::Behaviour {
 public:
  gf::Ref<gf::Button> thisButton;  // the button on this object, found when created

  void awake() override;
  void onEnable() override;
  void onDisable() override;

  void OnClick();
  // The address the label holds, white space around it removed; "" without a labelled first child.
  std::string address() const;

 private:
  int listener_ = -1;  // removed when disabled, so re-enabling never opens the page twice
};

}  // namespace glassfall
