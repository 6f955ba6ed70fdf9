#pragma once
// Gives the pointer to the UI. Each frame (after update, before lateUpdate) it lays out the
// canvases, finds the topmost raycast target under the pointer (canvases by sorting order, then
// hierarchy order, later siblings on top) and delivers down, up, click, enter/exit and drag
// events to the handler components of that element or its ancestors.
//
// A full-screen element behind the buttons (a gameplay touch area) therefore gets a press only
// where no button is on top; game code can also ask isPointerOver(element) or pointerOverUi().
//
// The keys follow the same rule of who is on top: when a frame's input is applied, the top-most
// open KeyScope takes Escape (its back), Enter (the focused button, else its main button) and the
// focus keys (Tab; the arrows, where the world does not steer with them), and the world hears
// keys only while no scope owns them or the owner lets them through (worldHasKeys). The button
// under the pointer or the keys' focus shows its highlighted look, and a desktop window shows the
// hand cursor over what can be pressed.
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerEvents.h"

namespace gf {

class Button;
class Component;
class Graphic;
class KeyScope;

class EventSystem : public EngineSystem {
 public:
  // Adds the system to the engine (once); returns it.
  static EventSystem* install(Engine& engine);
  static EventSystem* instance();  // the running engine's, or null

  // Movement (pixels) before a press becomes a drag. Scaled with the screen's shorter side
  // against the canvas size's, so a finger needs the same travel on every screen.
  float dragThreshold = 10;
  float threshold() const;  // dragThreshold on this screen, pixels
  // Opt-in for runs that draw nothing and read no layout (the level solver): skip the layout and
  // the hover test on frames where the pointer rests (up, unmoved, over no hover target); the
  // next frame that needs them lays out first. Gameplay is the same either way (a test plays
  // levels both ways); only what reads UI positions between pointer events would see old ones.
  bool skipIdleFrames = false;

  // The topmost raycast target under a screen point, or null.
  GameObject* raycast(Vec2 screen) const;
  // Whether the pointer is over any raycast target now.
  bool pointerOverUi() const;
  // Whether the topmost element under the pointer is `element` or one of its descendants.
  bool isPointerOver(const GameObject* element) const;
  // What took the current press (null when none or not pressed).
  GameObject* pressedObject() const;
  bool dragging() const { return dragging_; }

  // The scope that owns the keys now: the top-most open one, or null.
  KeyScope* keyOwner() const;
  // Whether the game world may read the keys this frame.
  bool worldHasKeys() const;
  // The button the keys' focus is on, or null.
  GameObject* focused() const;
  // Whether the pointer rests over a button that can be pressed (the hand cursor's rule).
  bool pointerOverPressable() const;

  // Runs one step of pointer handling (the engine calls it every frame).
  void process();
  // Gives this frame's keys to the scope that owns them (the engine calls it once input is in).
  void processKeys();
  void onInput() override { processKeys(); }
  void onAnimate() override { process(); }
  void onSceneUnloaded(Scene&) override;

 private:
  void setFocus(GameObject* button);
  void moveFocus(Vec2 direction, int tabStep);
  void updateCursor();
  void release(PointerEventData& data, GameObject* over);
  void cancelPress();

  Ref<Component> press_;      // handler that took the press (down, or click when no down handler)
  Ref<GameObject> rawPress_;  // element hit by the press
  Ref<Component> drag_;       // drag handler found at press time
  Ref<GameObject> hover_;     // element whose enter handler last heard an enter
  Ref<Component> hoverHandler_;
  bool eligibleForClick_ = false;
  bool dragging_ = false;
  bool pressing_ = false;
  Vec2 pressPosition_{};
  Vec2 lastPosition_{};
  Ref<GameObject> focus_;  // the keys' focus (a button inside the owner)
  Ref<KeyScope> focusScope_;
  int cursorHand_ = -1;
  bool ringLayer_ =
      false;  // the focus ring's drawing is added to the renderer  // the cursor last asked of the window: -1 none yet, 0 arrow, 1 hand
};

}  // namespace gf
