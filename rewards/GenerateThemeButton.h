#pragma once
// The theme grid: one button per theme, made the first time the page shows.
#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"

namespace glassfall {

class GenerateThemeButton : public gf::Behaviour {
 public:
  gf::Prefab ThemeButton;  // carries a ThemeButtonControl

  void onEnable() override;
  // Applies the theme in use and redraws every button.
  void UpdateThemeButtons();

 private:
  bool buttonCreated = false;
};

}  // namespace glassfall
