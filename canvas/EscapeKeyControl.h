#pragma once
// Desktop habit on top of touch, wired onto the engine's key scopes: Escape (or a phone's Back, a
// pad's B) presses the top-most open panel's way back (the pop-up's button or Later, settings'
// back, the pause panel's continue, the level selection's Back and Home), the pause button over
// a running level, and on the home screen asks whether to quit. Enter (a pad's A) presses the
// top-most open panel's main button (PLAY, NEXT, CONTINUE, Ok), and Pause or P (a pad's Start)
// pauses a running level. A panel that covers another owns the keys even where it names no
// button, so nothing under it hears them. It lives on the game canvas; any panel's layout adds
// its own steps.
#include <functional>

#include "engine/scene/Component.h"

namespace glassfall {

class EscapeKeyControl : public gf::Behaviour {
 public:
  static inline gf::Ref<EscapeKeyControl> Instance;

  // Escape on the home screen with nothing open over it.
  std::function<void()> askToQuit;
  // A key that plays a level went down (the controls card shows itself the first time).
  std::function<void()> keyInLevel;

  // The control on the canvas, added the first time a layout asks for it.
  static EscapeKeyControl* on(gf::GameObject* canvas);
  // The panel owns the keys while it is open on top; Escape presses `button` there.
  void addStep(gf::GameObject* panel, gf::GameObject* button);
  // Enter presses `button` there (the first of several that can be pressed).
  void addMainButton(gf::GameObject* panel, gf::GameObject* button);
  // The panel owns the keys while open on top, with no button of its own for Escape.
  void ownsKeys(gf::GameObject* panel);
  // The home screen: Escape asks whether to quit.
  void setHome(gf::GameObject* home);
  // The gameplay screen: Escape presses pause; keys its buttons did not take steer the level.
  void setGameplay(gf::GameObject* gameplay, gf::GameObject* pauseButton);
  // Whether keys may steer the level: no panel is open over the gameplay screen.
  static bool levelHasKeys();

  void awake() override;
  void update() override;
};

}  // namespace glassfall
