#pragma once
// A drop shadow (or, with `outline`, a rim on all sides) under the element's image or text: the
// same shape drawn first, offset, in a flat colour.
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace gf {

class Shadow : public Behaviour {
 public:
  Color effectColor{0, 0, 0, 0.5f};
  Vec2 effectDistance{4, -4};  // element units, y up
  bool outline = false;

  // Where the copies go, in element units.
  std::vector<Vec2> offsets() const;
};

}  // namespace gf
