#pragma once
// One ball set in the store: its five balls as a preview, and its price or state. The set in use
// is the one the next level's balls wear. The photo-sharing set is unlocked by visiting the
// game's photo page instead of with coins; the special set spins its balls.
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace gf {
class Text;
}

namespace glassfall {

class BallSelectButtonControl : public gf::Behaviour {
 public:
  int BallSetNumber = 0;
  gf::Ref<gf::GameObject> BallsPanel;  // its children show the set's balls
  gf::Ref<gf::GameObject> CoinImage, SelectIndicator, InstagramImage, SpecialOverLayImage, SpecialImage;
  gf::Ref<gf::Text> pricetext, usingText;
  gf::Ref<gf::GameObject> StorePanel;
  bool InstaBall = false;
  bool SpecialBallSet = false;
  gf::Color SpecialBGColor = gf::Color::fromHex("#ffe7a3");
  gf::Ref<gf::GameObject> shopPanel;

  void onEnable() override;
  void update() override;
  void UpdateBallSelectButton();
  void OnBallSelectButtonPressed();
  void UnlockInstaBall();
};

}  // namespace glassfall
