#pragma once
// The fortune wheel: seven segments, five paying coins and two paying skip tokens. The prize is
// drawn before the wheel moves; the wheel then turns for five seconds, ticking as it goes, and
// the prize is stored at once and shown in a pop-up, coins flying into the panel's counter. After
// the first prize an advert buys one more spin; after the second the panel closes by itself.
// The 18-hour bonus spin opens it with its own pointer, a star and a running light, and a draw
// that favours the 150 coins.
#include <array>
#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"

namespace gf {
class Image;
class Text;
}  // namespace gf

namespace glassfall {

class FortuneWheelPanelControl : public gf::Behaviour {
 public:
  static inline gf::Ref<FortuneWheelPanelControl> Instance;

  gf::Ref<gf::GameObject> FortuneWheel;  // the disc that turns
  gf::Ref<gf::GameObject> coinPanel;     // the panel's coin counter, where the coins land
  gf::Prefab Coin;
  gf::Ref<gf::GameObject> SpinButton, SpinAgainButton, NoThanksButton;
  float previousRotation = 0;
  gf::Ref<gf::GameObject> GiftPanel;  // the prize pop-up
  gf::Ref<gf::Text> GiftText;         // its "+100" or "+1 SKIP"
  gf::Ref<gf::GameObject> GiftCoin;   // its coin, hidden for a skip prize
  gf::Ref<gf::Text> SkipPanel;        // the player's skip tokens
  int chanceCount = 0;
  bool BONUSSPIN = false;
  gf::Ref<gf::GameObject> CirclePanel;  // the rim's dots, in order
  gf::Ref<gf::GameObject> BonusStar;
  gf::Color NormalDotColor = gf::Color::fromHex("#fff4c2");
  gf::Ref<gf::Image> Tick;
  std::string NormalTick = "UI/wheel_pointer", BonusTick = "UI/wheel_pointer_bonus";
  // Opened from the home screen's wheel button: the first spin too is bought with an advert, so
  // the panel opens on its offer. Cleared when the panel closes.
  bool AdvertFirst = false;
  gf::Ref<gf::Text> SpinAgainText;

  // Segment i pays kCoinPrize[i] coins, or kSkipPrize[i] skip tokens.
  static constexpr std::array<int, 7> kCoinPrize{50, 200, 150, 0, 100, 0, 250};
  static constexpr std::array<int, 7> kSkipPrize{0, 0, 0, 1, 0, 2, 0};
  static constexpr float kAngleStep = 51.43f;
  static constexpr float kTickAngle = 51.42857f;
  static constexpr float kSpinSeconds = 5;
  static constexpr const char* kDotAnimationId = "CirCleDotAnimation";

  void onEnable() override;
  void onDisable() override;
  void update() override;

  void OnSpinButtonPressed();
  void OnSpinAgainButtonPressed();
  void OnNoThanksButtonPressed();
  void AnimateButtonAndDecide(gf::GameObject* GivenButton, const std::string& action);
  // The advert asked for with "SpinAgain" has paid.
  void GiveAnotherSpin();
  void SpinFortuneWheel();
  void UpdateCoinButtons();
  void CoinShowAnimation();

  // The segment a draw r (1..20) stops on.
  static int segmentFor(int r, bool bonus);
  // A draw of r from the game's random numbers, mapped.
  static int DrawPrize(bool bonus);
  // The wheel's z angle for segment i before the extra turns.
  static float stopAngle(int i);
  // The angle as the engine reports it: 0..360.
  static float reportedAngle(float degrees);

  int lastPrize() const { return lastPrize_; }

 private:
  void revealPrize(int i);
  void afterPrize();
  void startRunningLight();
  void resetDots();
  int lastPrize_ = -1;
};

}  // namespace glassfall
