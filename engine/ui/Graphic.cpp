#include "engine/ui/Graphic.h"

#include "engine/ui/RectTransform.h"

namespace gf {

RectTransform* Graphic::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

Color Graphic::finalColor(float inheritedAlpha) const {
  return {color.r * tint_.r, color.g * tint_.g, color.b * tint_.b, color.a * tint_.a * inheritedAlpha};
}

bool Graphic::raycast(Vec2 screen) const {
  RectTransform* rt = rectTransform();
  return rt && rt->contains(screen);
}

}  // namespace gf
