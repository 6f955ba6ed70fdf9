#pragma once
// One small level button of a set's panel: the level's picture, its number, its best stars and a
// lock while the level is locked. A press on an unlocked level starts it.
#include <array>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace gf {
class Image;
class Text;
}  // namespace gf

namespace glassfall {

class ButtonControl : public gf::Behaviour {
 public:
  gf::Ref<gf::Text> leveltext;
  int levelNumber = 0;
  std::array<gf::Ref<gf::Image>, 3> stars;
  gf::Color starCompleteColor{1, 0.78f, 0.2f, 1};
  gf::Color StarUncommpleteColor{0.82f, 0.78f, 0.9f, 1};
  gf::Ref<gf::GameObject> LockImage, LockLayerImage;
  gf::Ref<gf::Image> levelSS;
  int index = 0;
  float InitialScale = 1;

  void onEnable() override;
  void onDisable() override;

  void UpdateButton();
  void OnButtonClicked();
  void MakeDecision();
  void HidePanel();

  // Gives the button its level and place in the set (and its name, "LevelButton" + level).
  void renumber(int level, int offset);

  // Starts a level as a level button does: time runs, the gameplay panel shows, the level becomes
  // current and loads, the level-start record goes out and the retry count starts again.
  static void startLevel(int level);
  // Whether the level has a file to load.
  static bool levelExists(int level);
  // A press on a level button (of a set or of the flat list): an unlocked level that has shipped
  // starts; one reached but not shipped yet is coming soon; a locked one says so. True when the
  // level starts.
  static bool pressLevel(int level);

 private:
  gf::Subscription sceneLoaded_;
};

}  // namespace glassfall
