#pragma once
// The ball-set grid: one button per set, made the first time the page shows. Set 1 is the
// photo-sharing set and set 12 the special one.
#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"

namespace glassfall {

class GenerateBallSetButtons : public gf::Behaviour {
 public:
  static constexpr int kInstaBallSet = 1, kSpecialBallSet = 12;
  gf::Prefab BallButton;  // carries a BallSelectButtonControl

  void onEnable() override;
  // Loads the set in use for play and redraws every button.
  void UpdateBallButtons();

 private:
  bool buttonCreated = false;
};

}  // namespace glassfall
