#pragma once
// The flat list of every level, four to a row: made the first time it is shown (one button per
// level of the game) and scrolled, every time, so that the current level is in view.
#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"

namespace gf {
class ScrollRect;
}

namespace glassfall {

class GenerateButton : public gf::Behaviour {
 public:
  gf::Prefab LevelButton;  // one button of the list (carries NormalLevelButtonControl)
  bool buttonCreated = false;
  gf::Ref<gf::ScrollRect> levelContent;

  void onEnable() override;

  // Vertical scroll position (1 top, 0 bottom) for a stored "CurrentLevel": the list has four
  // buttons a row, so the current level's row is in view.
  static float scrollPositionFor(int currentLevel);
};

}  // namespace glassfall
