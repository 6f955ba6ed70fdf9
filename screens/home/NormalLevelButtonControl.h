#pragma once
// One button of the flat level list: the level's number, coloured as the level being played, an
// unlocked level or a locked one, with its best stars (none shown while locked). A press on an
// unlocked level starts it, as the small level buttons do.
#include <array>

#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace gf {
class Image;
class Text;
}  // namespace gf

namespace glassfall {

class NormalLevelButtonControl : public gf::Behaviour {
 public:
  gf::Ref<gf::Text> leveltext;
  int levelNumber = 0;
  std::array<gf::Ref<gf::Image>, 3> stars;
  gf::Color starCompleteColor{1, 0.78f, 0.2f, 1};
  gf::Color StarUncommpleteColor{0.82f, 0.78f, 0.9f, 1};
  gf::Color currentPlayingColor{1, 0.79f, 0.29f, 1};
  gf::Color unlockColor{0.71f, 0.55f, 0.95f, 1};
  gf::Color lockedColor{0.75f, 0.73f, 0.8f, 1};
  float InitialScale = 1;
  gf::Ref<gf::Image> buttonImage;    // the picture that takes the state's colour
  gf::Ref<gf::GameObject> lockIcon;  // shown while the level is locked

  void onEnable() override;
  void onDisable() override;

  void UpdateButton();
  void OnButtonClicked();
  void MakeDecision();
  void HidePanel();

  // Gives the button its level (and its name, "ListLevelButton" + level).
  void setLevel(int level);

 private:
  gf::Subscription sceneLoaded_;
};

}  // namespace glassfall
