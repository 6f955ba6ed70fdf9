#pragma once
// Base of everything the canvas draws (Image, Text): a colour, a tint that buttons drive, and
// whether the element catches the pointer. Raycasts test the element's rotated rectangle.
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiDrawContext.h"

namespace gf {

class RectTransform;

class Graphic : public Behaviour {
 public:
  Color color = Color::white();
  bool raycastTarget = true;

  RectTransform* rectTransform() const;
  // Colour multiplied over `color` by a button's transition (pressed, disabled).
  Color tint() const { return tint_; }
  void setTint(Color c) { tint_ = c; }
  // color x tint x inherited alpha.
  Color finalColor(float inheritedAlpha) const;
  void setAlpha(float a) { color.a = a; }

  virtual void draw(UiDrawContext& ctx) = 0;
  // Whether a screen point (pixels, y up) hits this element.
  virtual bool raycast(Vec2 screen) const;
  // What a layout group uses when no LayoutElement says otherwise; negative: no preference.
  virtual Vec2 preferredSize() { return {-1, -1}; }

 private:
  Color tint_ = Color::white();
};

}  // namespace gf
