#pragma once
// A scroll view: the pointer drags `content` inside `viewport` (own rectangle by default); on
// release it keeps moving with inertia, and content pulled past an edge springs back (elastic)
// or stops at the edge (clamped). Put a Mask on the viewport to clip the content.
//
// On a desktop the wheel scrolls the view under the pointer by `wheelStep` a notch, PageUp /
// PageDown scroll the top-most visible view by most of its height (or width when it only scrolls
// sideways), and Home / End take it to the start or the end of its content.
//
// verticalNormalizedPosition is 1 with the content's top at the viewport's top and 0 with its
// bottom at the viewport's bottom.
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiEvent.h"

namespace gf {

class RectTransform;

class ScrollRect : public Behaviour, public DragHandler {
 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };

  Ref<RectTransform> content;
  Ref<RectTransform> viewport;  // null: this element
  bool horizontal = false;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;  // seconds to spring back
  bool inertia = true;
  float decelerationRate = 0.135f;  // velocity kept after one second
  UiEvent<Vec2> onValueChanged;     // normalized position after a move
  float wheelStep = 0;              // view units a wheel notch moves; 0: a fifth of the view
  // Scrolls by `amount` view units towards the end of the content (negative: the start), no
  // further than its edges.
  void scrollBy(float amount);

  float verticalNormalizedPosition();
  void setVerticalNormalizedPosition(float value);
  float horizontalNormalizedPosition();
  void setHorizontalNormalizedPosition(float value);
  Vec2 velocity() const { return velocity_; }
  void setVelocity(Vec2 v) { velocity_ = v; }
  void stopMovement() { velocity_ = {}; }
  bool isDragging() const { return dragging_; }

  void onInitializePotentialDrag(PointerEventData& e) override;
  void onBeginDrag(PointerEventData& e) override;
  void onDrag(PointerEventData& e) override;
  void onEndDrag(PointerEventData& e) override;

 protected:
  void lateUpdate() override;
  void onDisable() override;

 private:
  struct Bounds {
    Vec2 min, max;
    Vec2 size() const { return max - min; }
  };
  RectTransform* view() const;
  void updateBounds();
  Vec2 calculateOffset(Vec2 delta) const;
  void setContentPosition(Vec2 p);
  float normalized(int axis);
  void scrollFromDevices();
  bool onTop() const;
  void setNormalized(int axis, float value);

  Bounds viewBounds_{}, contentBounds_{};
  bool dragging_ = false;
  Vec2 pointerStart_{};
  Vec2 contentStart_{};
  Vec2 velocity_{};
  Vec2 previousPosition_{};
};

}  // namespace gf
