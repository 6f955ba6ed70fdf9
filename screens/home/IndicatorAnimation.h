#pragma once
// A reusable attention wiggle: while enabled the object swells, shrinks and shakes on an endless
// 2.75 s loop; when disabled it rests at scale 0.9, upright.
#include "engine/scene/Component.h"

namespace glassfall {

class IndicatorAnimation : public gf::Behaviour {
 public:
  void onEnable() override;
  void onDisable() override;
};

}  // namespace glassfall
