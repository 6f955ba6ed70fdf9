#pragma once
// Pointer events of an element as listener lists, for elements that are not buttons: a gameplay
// touch area behind the buttons hears onPointerDown only for presses no button took.
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiEvent.h"

namespace gf {

class EventTrigger : public Behaviour,
                     public PointerDownHandler,
                     public PointerUpHandler,
                     public PointerClickHandler,
                     public DragHandler {
 public:
  UiEvent<const PointerEventData&> pointerDown, pointerUp, pointerClick, beginDrag, drag, endDrag;

  void onPointerDown(PointerEventData& e) override { pointerDown.invoke(e); }
  void onPointerUp(PointerEventData& e) override { pointerUp.invoke(e); }
  void onPointerClick(PointerEventData& e) override { pointerClick.invoke(e); }
  void onBeginDrag(PointerEventData& e) override { beginDrag.invoke(e); }
  void onDrag(PointerEventData& e) override { drag.invoke(e); }
  void onEndDrag(PointerEventData& e) override { endDrag.invoke(e); }
};

}  // namespace gf
