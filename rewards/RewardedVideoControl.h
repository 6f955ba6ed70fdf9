#pragma once
// The level-complete reward offer: a button that promises a fortune-wheel spin (kind 0), a gift
// of 150 coins (kind 1) or a scratch card (kind 2) for a rewarded advert, and wobbles to be seen.
// The level-complete panel sets the kind and asks for the advert; the prize comes here.
#include <array>
#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace gf {
class Image;
class Text;
}  // namespace gf

namespace glassfall {

class RewardedVideoControl : public gf::Behaviour {
 public:
  static inline gf::Ref<RewardedVideoControl> Instance;

  enum Kind { WheelOffer = 0, CoinsOffer = 1, ScratchOffer = 2 };
  static constexpr int kGiftCoins = 150;

  gf::Ref<gf::GameObject> FortuneWheelPanel, ScratchCardPanel;
  gf::Ref<gf::GameObject> SpinAndCoinPanel;  // face of kinds 0 and 1, tinted by the kind
  gf::Ref<gf::GameObject> WheelPicture;      // on that face for kind 0
  gf::Ref<gf::GameObject> CoinsPicture;      // on that face for kind 1
  gf::Ref<gf::GameObject> ScratchCard;       // face of kind 2
  gf::Ref<gf::Image> ScratchCardTint;        // under its ticket, a colour drawn each time
  gf::Ref<gf::Text> prizeText;
  int type = WheelOffer;
  std::array<gf::Color, 3> SpinPanelColor{};
  std::array<gf::Color, 4> scratchCardColor{};
  gf::Ref<gf::GameObject> levelCompletePanel;
  gf::Ref<gf::GameObject> wheelToRotate;
  // What wobbles: the button's face, so that the button itself stays pressable (a press is
  // ignored while its button is being animated). Null: the button.
  gf::Ref<gf::GameObject> wobble;

  void onEnable() override;
  void onDisable() override;
  void SetAnimation(int AnimationType);
  // The advert asked for with "RewardedVideoButton" has paid.
  void ChooseAndShowOption();

 private:
  gf::Transform& wobbleTarget();
  std::string animationId() const;
};

}  // namespace glassfall
