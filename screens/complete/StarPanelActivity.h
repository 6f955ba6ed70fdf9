#pragma once
// The star row and completion badge at the top of the level-complete panel: stamps the earned
// stars in one after another with a sparkle each, can add the missing stars later, drops the
// badge in with confetti, and hands back to the panel at fixed points of its timeline. When the
// ceremony starts it also gives the level scene its finished look.
#include <array>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"

namespace gf {
class Image;
class Text;
}  // namespace gf

namespace glassfall {

class StarPanelActivity : public gf::Behaviour {
 public:
  std::array<gf::Ref<gf::Image>, 3> stars;
  gf::Ref<gf::Image> CompleteBadge;
  gf::Ref<gf::Text> CompleteBadgeText;  // on the badge, fading with it
  gf::Color starCompleteColor = gf::Color::white(), StarUncommpleteColor = gf::Color::white();  // not used
  gf::Prefab StarParticle;      // sparkle where a star lands
  gf::Prefab ConfettiParticle;  // confetti over the badge
  gf::Ref<gf::GameObject> LevelCompletePanel;

  // Rest and shown states.
  static constexpr float kStarRestScale = 1.5f, kStarShownScale = 0.8f;
  // The badge stamps down from a size whose rounded ends still fit the screen (at twice its size
  // it ran past both edges and faded in as a square band).
  static constexpr float kBadgeRestScale = 1.55f, kBadgeShownScale = 0.9f;

  void DisplayStar(int numberOfStar);
  void GiveRestOfTheStars(int numberOfStar);
  void CompleteBadgeAnimation();
  void ResetStarPanel();

  // How long after its start a star timeline that stamps `stamped` stars hands over:
  // (stamped - 1) * 0.3 + 0.4 s, never below 0.
  static float handOverSeconds(int stamped);

 private:
  void stampStar(int j, float delay);
  void finishedLook();
  void restoreCamera();
  void handOver(int numberOfStar, bool checkLevelOver);
  void clearBursts();
  gf::Transform* burstParent() const;

  std::vector<gf::Ref<gf::GameObject>> bursts_;
  gf::Subscription sceneUnloaded_;
  bool addedCameraLayer_ = false;
};

}  // namespace glassfall
