#pragma once
// The shards of a broken glass, flung apart when the break animation appears.
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace glassfall {

class GlassBreakAnimationControl : public gf::Behaviour {
 public:
  bool secondCombination = false;  // the gentler of the two bursts
  gf::Color SpecialGlassBreakColor{0.85f, 0.95f, 1.0f, 1};

  void onEnable() override;
};

}  // namespace glassfall
