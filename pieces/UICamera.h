#pragma once
// Composites the wine: every frame the positions of the liquid particles become one continuous
// wine surface in the wine colour, edged with the outline colour.
#include "engine/scene/Component.h"

namespace gf {
class LiquidRenderer;
}

namespace glassfall {

class UICamera : public gf::Behaviour {
 public:
  gf::Ref<gf::LiquidRenderer> _liquidSurface;
  int liquidLayer = 8;

  void lateUpdate() override;
};

}  // namespace glassfall
