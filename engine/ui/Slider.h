#pragma once
// A horizontal slider: a value from 0 to 1, set by pressing anywhere along its rectangle or by
// dragging; the fill image (filled, horizontal) shows it and the handle stands at its end. With
// the keys' focus on its handle (a button), Left and Right step it by a tenth.
//
//   slider->onValueChanged.addListener([](float v) { ... });
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiEvent.h"

namespace gf {

class Image;
class RectTransform;

class Slider : public Behaviour, public PointerDownHandler, public DragHandler {
 public:
  Ref<Image> fill;            // shows the value as its fill amount
  Ref<RectTransform> handle;  // anchored at the value along the slider
  float keyStep = 0.1f;
  UiEvent<float> onValueChanged;

  float value() const { return value_; }
  // Clamped to 0..1; listeners hear it only when it changed and `notify` is set.
  void setValue(float v, bool notify = true);
  void step(int steps) { setValue(value_ + float(steps) * keyStep); }

  void onPointerDown(PointerEventData& e) override;
  void onBeginDrag(PointerEventData& e) override;
  void onDrag(PointerEventData& e) override;
  void onEndDrag(PointerEventData&) override {}

 private:
  void fromPointer(Vec2 screen);
  void refresh();
  float value_ = 1;
};

}  // namespace gf
