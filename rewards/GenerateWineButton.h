#pragma once
// The glass-colour grid: one button per colour, made the first time the page shows.
#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"

namespace glassfall {

class GenerateWineButton : public gf::Behaviour {
 public:
  gf::Prefab WineButton;  // carries a WineColorButtonControl

  void onEnable() override;
  void UpdateWineButtons();

 private:
  bool buttonCreated = false;
};

}  // namespace glassfall
