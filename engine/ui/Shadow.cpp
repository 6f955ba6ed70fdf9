#include "engine/ui/Shadow.h"

namespace gf {

std::vector<Vec2> Shadow::offsets() const {
  if (!outline) return {effectDistance};
  float x = effectDistance.x, y = effectDistance.y;
  return {{x, y}, {-x, y}, {x, -y}, {-x, -y}, {x, 0}, {-x, 0}, {0, y}, {0, -y}};
}

}  // namespace gf
