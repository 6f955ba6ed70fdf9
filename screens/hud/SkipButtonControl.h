#pragma once
// The face of the gameplay skip button: the token count, or the advert icon when the player holds
// no token. From the second retry of a level on, a hint hand bobs under the button until the
// player has touched the play area and three seconds have passed.
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace gf {
class Text;
}  // namespace gf

namespace glassfall {

class SkipButtonControl : public gf::Behaviour {
 public:
  gf::Ref<gf::GameObject> videoImage;         // shown without tokens
  gf::Ref<gf::GameObject> SkipCurrencyImage;  // the badge with the token count
  gf::Ref<gf::Text> SkipCount;
  gf::Ref<gf::GameObject> HandImage;
  bool handPositionTaken = false;
  gf::Vec3 handPosition{};
  float TimerAfterHandShown = 0;
  bool activateTimer = false;
  bool TouchDetectedAfterHandShown = false;

  void onEnable() override;
  void update() override;

  void UpdateSkipButton();

 private:
  void showHand();
  void fadeHandAway();
};

}  // namespace glassfall
