#pragma once
// One button of the level-set grid: a set of ten levels with its picture, range, stars out of 30
// and a lock until the set is reached; or a coming-soon placeholder. Re-evaluated every frame, so
// a set opens while the grid is on screen.
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace gf {
class Image;
class Text;
}  // namespace gf

namespace glassfall {

class LevelSetButtonControl : public gf::Behaviour {
 public:
  gf::Ref<gf::GameObject> Lock, LockLayer;
  gf::Ref<gf::Image> ScreenShot;
  gf::Ref<gf::Text> levelRangeText, starCollectedText, neededStarsToUnlockText, toUnlockText;
  gf::Ref<gf::GameObject> unlockStarImage;
  gf::Ref<gf::Text> comingSoonText;
  gf::Ref<gf::GameObject> starImage;
  int Index = 0;
  int lowerLevelNumber = 0, higherLevelNumber = 0;
  int starCollectedInRange = 0;
  int levelNeededToComplete = 0;
  bool LevelSetLock = true;
  float InitialScale = 1;
  bool comingSoon = false;
  gf::Ref<gf::GameObject> LevelSetButtonPanel, SmallButtonGenerator, SmallButtonPanel;
  gf::Color ComingSoonSSColor{0.78f, 0.74f, 0.86f, 1};
  bool ImageLoaded = false;

  void onEnable() override;
  void update() override { UpdateButton(); }

  void UpdateButton();
  void LoadlevelSprite();
  void OnLevelSetButtonPressed();
  void MakeDecision();
};

}  // namespace glassfall
