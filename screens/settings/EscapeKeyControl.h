#pragma once
// Desktop habit on top of touch: Escape (or a phone's Back) acts on the top-most open panel as a
// press of that panel's way back (the pop-up's button or Later, settings' back, the pause panel's
// continue, the level selection's Back and Home); with no such panel open over a running level it
// presses the pause button. It lives on the game canvas; any panel's layout can add its own step.
#include <vector>

#include "engine/scene/Component.h"

namespace glassfall {

class EscapeKeyControl : public gf::Behaviour {
 public:
  static inline gf::Ref<EscapeKeyControl> Instance;

  struct Step {
    gf::Ref<gf::GameObject> panel;   // open = active in the hierarchy
    gf::Ref<gf::GameObject> button;  // pressed (as a click) when Escape reaches this panel
  };
  std::vector<Step> Steps;

  // The control on the canvas, added the first time a layout asks for it.
  static EscapeKeyControl* on(gf::GameObject* canvas);
  void addStep(gf::GameObject* panel, gf::GameObject* button);

  void awake() override;
  void update() override;

  // One Escape press; false when it had nothing to do (home screen with nothing open).
  bool OnEscape();

 private:
  const Step* topMostOpenStep() const;
  bool pauseRunningLevel();
};

}  // namespace glassfall
