#pragma once
// The screen over a level that was won or skipped. It runs the end-of-level ceremony in a fixed
// order: the star row fills in, the badge (or the skip banner) pops in, then the rest opens: the
// coins for new stars are stored and flown into the counter, the next level becomes current and
// unlocked, and the buttons scale in one after another. It is the only place that raises a
// level's best stars and advances the current level.
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"

namespace gf {
class Text;
}

namespace glassfall {

class LevelCompletePanelControl : public gf::Behaviour {
 public:
  static inline gf::Ref<LevelCompletePanelControl> Instance;

  int numberOfStars = 0;
  gf::Ref<gf::GameObject> StarPanel, SkipPanel, ExtraStarPanel, TopPanel, starCoinPanel, StorePanel, shopPanel,
      ButtonPanel;
  gf::Ref<gf::GameObject> HomeButton, CoinButton, StarCollectButon, SkipButton, RewardVideoButton, NextButton,
      RetryButton, ThemeButton, LevelButton;
  gf::Ref<gf::Text> LevelNumberText, StarCoinText;
  gf::Prefab Coin;  // one flying coin
  int currentLevelNumber = 0;
  gf::Ref<gf::GameObject> GiftGivingPanel;
  // The reward offer behind RewardVideoButton is a reward screen's control, above this one: the
  // scene builder hands over how to tell it the level's offer kind and how to pay it its advert.
  std::function<void(int kind)> setOfferKind;
  std::function<void()> payOffer;
  // The parts the extra-star offer scales back in (with StarCollectButon); the store button's
  // badge, shown while something can be bought; the coin counter's icon the coins fly to.
  gf::Ref<gf::GameObject> ExtraStarCard, ExtraStars, StoreBadge, CoinIcon;

  static constexpr float kStarCoinHoldTimes[6] = {0.15f, 0.30f, 0.45f, 0.60f, 0.75f, 0.90f};
  static constexpr float kGiftCoinHoldTimes[6] = {0.10f, 0.20f, 0.30f, 0.40f, 0.50f, 0.60f};

  void onEnable() override;
  void onDisable() override;
  void update() override;

  void resetLevelCompletePanel();
  void DecideBasedOnStarCount(int numberOfStar);
  void OpenExtraStarPanel();
  void OpenRestOfThePanel();
  void OpenPopUpRateAndroid(int currentLevel);
  void RewardRestStars();
  void EnableGiftGivingPanel();
  void CoinShowAnimation();

  void OnStarCollectButtonPressed();
  void OnSkipButtonPressed();
  void OnNextButtonPressed();
  void OnRetryButtonPressed();
  void OnHomeButtonPressed();
  void OnStoreButtonPressed();
  void OnLevelButtonPressed();
  void OnCoinButtonPressed();
  void OnRewardVideoButtonPressed();

  // The shared press, and first the collect button's pulse stopped; then the action word.
  void AnimateButtonAndDecide(gf::GameObject* button, const std::string& action);

  // True once this opening's ceremony is over: progress stored, every button in and every coin
  // that flew has landed. False while closed.
  bool ceremonyFinished() const;

  // The rules of the ceremony, by level number.
  static int offerKindFor(int level);          // 2 scratch card, 1 gift of coins, 0 fortune wheel
  static bool isReviewLevel(int level);        // 20, 35, 50, ...
  static bool isReviewPromptLevel(int level);  // 20, 65, 110, ...

 private:
  void decide(const std::string& action);
  void rewardedAdvert(const std::string& rewardType);
  void flyCoin(gf::GameObject* from, float startWait, float holdTime, gf::Vec2 offset, const std::string& id);
  void OnSceneLoaded();
  float offerAloneY();
  void placeOffer(bool belowPill);
  void closeUpOffer();

  gf::Subscription sceneLoaded_;
  bool restOpened_ = false;
  int coinsInFlight_ = 0;
  std::optional<float> offerLowY_;  // the offer's place under the coin pill, as laid out
};

}  // namespace glassfall
