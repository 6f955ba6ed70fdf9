#pragma once
// Desktop habit on top of touch: Escape (or a phone's Back, a pad's B) acts on the top-most open
// panel as a press of that panel's way back (the pop-up's button or Later, settings' back, the
// pause panel's continue, the level selection's Back and Home); with no such panel open over a
// running level it presses the pause button, and on the home screen it asks whether to quit.
// Enter (a pad's A) presses the top-most open panel's main button (PLAY, NEXT, CONTINUE, Ok), and
// Pause (a pad's Start) pauses a running level. It lives on the game canvas; any panel's layout
// can add its own steps.
#include <functional>
#include <vector>

#include "engine/scene/Component.h"

namespace glassfall {

class EscapeKeyControl : public gf::Behaviour {
 public:
  static inline gf::Ref<EscapeKeyControl> Instance;

  struct Step {
    gf::Ref<gf::GameObject> panel;   // open = active in the hierarchy
    gf::Ref<gf::GameObject> button;  // pressed (as a click) when Escape reaches this panel
    gf::Ref<gf::GameObject> main;    // pressed when Enter reaches it
  };
  std::vector<Step> Steps;
  // Escape on the home screen with nothing open over it.
  std::function<void()> askToQuit;

  // The control on the canvas, added the first time a layout asks for it.
  static EscapeKeyControl* on(gf::GameObject* canvas);
  void addStep(gf::GameObject* panel, gf::GameObject* button);
  void addMainButton(gf::GameObject* panel, gf::GameObject* button);
  // Whether keys may steer the level: no panel is open over the gameplay panel (true without
  // a control).
  static bool levelHasKeys();

  void awake() override;
  void update() override;

  // One Escape press; false when it had nothing to do (home screen with nothing open).
  bool OnEscape();
  // One Enter press; false when no open panel has a main button that takes it.
  bool OnEnter();

 private:
  const Step* topMostOpenStep() const;
  Step& stepFor(gf::GameObject* panel);
  bool pauseRunningLevel();
};

}  // namespace glassfall
