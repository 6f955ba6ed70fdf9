#pragma once
// Base of the layout groups: they place (and may size) the active children of their element each
// layout pass, in child order, inside the element's rectangle less the padding. Children are
// anchored to the top-left corner and moved by anchored position. A ContentSizeFitter on the same
// element can size it to what the group needs (scroll view contents).
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace gf {

class RectTransform;

struct RectOffset {
  float left = 0, right = 0, top = 0, bottom = 0;
};

enum class Alignment {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

class LayoutGroup : public Behaviour {
 public:
  RectOffset padding;
  Alignment childAlignment = Alignment::UpperLeft;

  RectTransform* rectTransform() const;
  // Places the children now.
  virtual void arrange() = 0;
  // The size the element would need to hold its children, padding included.
  virtual Vec2 preferredSize() = 0;

  // Active children that take part (not ignoring layout).
  std::vector<RectTransform*> layoutChildren() const;
  // A child's preferred size: LayoutElement, its own group, its graphic, else its current size.
  static Vec2 preferredSizeOf(RectTransform* child);

 protected:
  // Puts a child's rectangle at (x, y) from the element's top-left corner (y down), w x h.
  void place(RectTransform* child, float x, float y, float w, float h) const;
  float alignX() const;  // 0 left, 0.5 centre, 1 right
  float alignY() const;  // 0 top, 0.5 middle, 1 bottom
};

}  // namespace gf
