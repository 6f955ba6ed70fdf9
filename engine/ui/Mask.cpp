#include "engine/ui/Mask.h"

#include "engine/ui/RectTransform.h"

namespace gf {

RectTransform* Mask::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

Rect Mask::clipRect() const {
  RectTransform* rt = rectTransform();
  return rt ? rt->worldRect() : Rect{};
}

}  // namespace gf
