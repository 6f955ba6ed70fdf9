#pragma once
#include <string>

// The hopping badge on a special item: every second it squashes, jumps, lands and squashes again.
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace glassfall {

class SpecialBadgeAnimation : public gf::Behaviour {
 public:
  gf::Ref<gf::GameObject> SpecialBadge;  // null: this object
  bool ForBall = false;                  // on a ball-set button it jumps higher

  void onEnable() override;
  void onDisable() override;

 private:
  std::string id() const;
  float initialHeight = 0;  // anchored (or local) y
  float localScale = 1;
};

}  // namespace glassfall
