#pragma once
// What the event system tells UI components about the pointer, and the interfaces they implement
// to hear it. An event goes to the first enabled component implementing its interface on the
// element under the pointer or the nearest ancestor, so a label inside a button clicks the button.
#include "engine/core/Math.h"

namespace gf {

class GameObject;

struct PointerEventData {
  Vec2 position;                         // screen pixels, origin bottom-left, y up
  Vec2 delta;                            // since the last event of this press
  Vec2 pressPosition;                    // where the press began
  GameObject* pointerPress = nullptr;    // what took the press (may be null)
  GameObject* pointerCurrent = nullptr;  // the topmost element under the pointer now
  bool dragging = false;
};

class PointerDownHandler {
 public:
  virtual ~PointerDownHandler() = default;
  virtual void onPointerDown(PointerEventData& e) = 0;
};

class PointerUpHandler {
 public:
  virtual ~PointerUpHandler() = default;
  virtual void onPointerUp(PointerEventData& e) = 0;
};

// A click: released over the same element that took the press, without a drag in between.
class PointerClickHandler {
 public:
  virtual ~PointerClickHandler() = default;
  virtual void onPointerClick(PointerEventData& e) = 0;
};

class PointerEnterHandler {
 public:
  virtual ~PointerEnterHandler() = default;
  virtual void onPointerEnter(PointerEventData& e) = 0;
  virtual void onPointerExit(PointerEventData& e) = 0;
};

// Drags: offered on press (to stop motion, e.g. a scroll view's inertia), begun once the pointer
// has moved past the drag threshold, then every move, ended on release.
class DragHandler {
 public:
  virtual ~DragHandler() = default;
  virtual void onInitializePotentialDrag(PointerEventData&) {}
  virtual void onBeginDrag(PointerEventData& e) = 0;
  virtual void onDrag(PointerEventData& e) = 0;
  virtual void onEndDrag(PointerEventData& e) = 0;
};

}  // namespace gf
