#pragma once
// The transform of a UI element: a rectangle placed relative to its parent's rectangle by anchors
// (fractions of the parent's rectangle), a pivot (fraction of its own), an anchored position (the
// pivot's offset from the anchor point) and a size delta (size beyond the anchors' span). Scale and
// rotation come from Transform, so elements nest to any depth under any transform.
//
// Under a Canvas the world space is the screen in pixels, origin bottom-left, y up (Input's space).
// Layout is pushed down eagerly: changing a rectangle re-places its descendants at once, so every
// getter is current.
#include "engine/core/Math.h"
#include "engine/scene/Transform.h"

namespace gf {

class RectTransform : public Transform {
 public:
  enum class Axis { Horizontal, Vertical };

  Vec2 anchorMin() const { return anchorMin_; }
  Vec2 anchorMax() const { return anchorMax_; }
  Vec2 pivot() const { return pivot_; }
  Vec2 anchoredPosition() const;
  Vec2 sizeDelta() const { return sizeDelta_; }
  void setAnchorMin(Vec2 v);
  void setAnchorMax(Vec2 v);
  void setAnchors(Vec2 min, Vec2 max);
  void setPivot(Vec2 v);
  void setAnchoredPosition(Vec2 v);
  void setSizeDelta(Vec2 v);
  // Fills the parent exactly (anchors 0..1, no offsets).
  void stretchToParent();
  // Sets the size along one axis, whatever the anchors.
  void setSizeWithCurrentAnchors(Axis axis, float size);
  void setSize(Vec2 size);
  // Offsets of the rectangle's corners from the anchor corners (the other way to write size and
  // position).
  Vec2 offsetMin() const;
  Vec2 offsetMax() const;
  void setOffsets(Vec2 offsetMin, Vec2 offsetMax);

  // The rectangle in local space (relative to the pivot) and its size.
  Rect rect() const;
  Vec2 size() const;
  // Corners in world space (screen pixels under a canvas, y up): bottom-left, bottom-right,
  // top-right, top-left.
  void worldCorners(Vec2 out[4]) const;
  // Axis-aligned bounds of the world corners.
  Rect worldRect() const;
  // Whether a world point (a screen position under a canvas) is inside the rotated rectangle.
  bool contains(Vec2 world) const;
  // The point at normalized (0..1) coordinates of this rectangle, in world space.
  Vec2 worldPoint(Vec2 normalized) const;

  // Recomputes this rectangle from its parent (after the parent changed in a way that was not
  // seen, e.g. a parent set when the object was made).
  void refreshLayout() const;

 protected:
  void onTransformChanged() override;

 private:
  Vec2 parentSize() const;
  Rect parentRect() const;
  Vec2 anchorReference() const;
  void relayout();
  void ensureCurrent() const;

  Vec2 anchorMin_{0.5f, 0.5f};
  Vec2 anchorMax_{0.5f, 0.5f};
  Vec2 pivot_{0.5f, 0.5f};
  Vec2 anchoredPosition_{};
  Vec2 sizeDelta_{100, 100};
  Vec2 size_{100, 100};
  const Transform* laidOutParent_ = nullptr;
  bool laidOut_ = false;
};

}  // namespace gf
