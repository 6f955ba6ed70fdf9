#include "screens/complete/LevelCompletePanelControl.h"

#include <algorithm>

#include "canvas/GameCanvasControl.h"
#include "core/AudioManager.h"
#include "core/GameFacts.h"
#include "core/GameManager.h"
#include "core/LevelBooking.h"
#include "core/Level_json_manager.h"
#include "core/PrefKeys.h"
#include "core/ThemeManager.h"
#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/storage/Prefs.h"
#include "engine/text/Translations.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Element.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTweens.h"
#include "engine/ui/Text.h"
#include "platform/AnalyticsSink.h"
#include "platform/AppEventsService.h"
#include "platform/Haptics.h"
#include "screens/complete/CoinFlight.h"
#include "screens/complete/ShowCoin.h"
#include "screens/complete/StarPanelActivity.h"
#include "services/AdController.h"
#include "services/AdvertRequest.h"
#include "services/SDKManager.h"

namespace glassfall {

namespace {

constexpr const char* kFocusId = "CollectButtonFocusAnimation";

void show(const gf::Ref<gf::GameObject>& go, bool on) {
  if (go) go->setActive(on);
}
void scaleNow(const gf::Ref<gf::GameObject>& go, float s) {
  if (go) go->transform().setLocalScale({s, s, go->transform().localScale().z});
}
gf::Tween scaleTo(const gf::Ref<gf::GameObject>& go, float s, float duration) {
  if (!go) return {};
  return gf::doScale(go->transform(), gf::Vec3{s, s, go->transform().localScale().z}, duration);
}
bool tweening(const gf::Ref<gf::GameObject>& go) { return go && gf::Tweens::isTweening(&go->transform()); }

StarPanelActivity* starRow(const gf::Ref<gf::GameObject>& panel) {
  return panel ? panel->getComponent<StarPanelActivity>() : nullptr;
}
ShowCoin* counterOf(const gf::Ref<gf::GameObject>& button) {
  return button ? button->getComponentInChildren<ShowCoin>(true) : nullptr;
}

GameCanvasControl* canvas() { return GameCanvasControl::Instance.get(); }
GameManager* game() { return GameManager::Instance.get(); }
Level_json_manager* progress() { return Level_json_manager::Instance.get(); }
SDKManager* sdk() { return SDKManager::Instance.get(); }

}  // namespace

int LevelCompletePanelControl::offerKindFor(int level) {
  if (level >= 16 && (level - 16) % 10 == 0) return 2;
  if (level % 5 == 0) return 1;
  return 0;
}

bool LevelCompletePanelControl::isReviewLevel(int level) {
  return level == 20 || (level > 20 && (level - 20) % 15 == 0);
}

bool LevelCompletePanelControl::isReviewPromptLevel(int level) {
  return level == 20 || (level > 20 && (level - 20) % 45 == 0);
}

// ---- Opening and closing ----

void LevelCompletePanelControl::onEnable() {
  Instance = this;
  restOpened_ = false;
  if (gf::Engine::get().scenes().activeSceneIndex() != 0) {
    if (GameManager* gm = game()) gm->currentLevelRetryNumber = 0;
    resetLevelCompletePanel();
    numberOfStars = canvas() ? canvas()->currentStarCount : 0;
    if (StarPanelActivity* row = starRow(StarPanel)) row->DisplayStar(numberOfStars);
    show(StarPanel, true);
    // Still the level just finished: the current level only advances when the rest opens.
    if (LevelNumberText)
      LevelNumberText->text = gf::Translations::current().format("LEVEL {0}", {Keys::CurrentLevel.get()});
  }
  sceneLoaded_ = gf::Engine::get().scenes().sceneLoaded.subscribe([this](gf::Scene&) { OnSceneLoaded(); });
}

void LevelCompletePanelControl::onDisable() {
  resetLevelCompletePanel();
  if (StarPanelActivity* row = starRow(StarPanel)) row->ResetStarPanel();
  sceneLoaded_ = {};
  restOpened_ = false;
  coinsInFlight_ = 0;
}

void LevelCompletePanelControl::OnSceneLoaded() {
  if (GameManager* gm = game()) gm->LevelOver = false;
  if (GameCanvasControl* c = canvas()) {
    if (gf::Engine::get().scenes().activeSceneIndex() != 0)
      c->ShowGamePlayPanel();
    else
      c->ShowHomePanel();
  }
}

void LevelCompletePanelControl::resetLevelCompletePanel() {
  show(TopPanel, false);
  show(StarPanel, false);
  scaleNow(SkipPanel, 0);
  show(SkipPanel, false);
  show(ExtraStarPanel, false);
  gf::Tweens::kill(kFocusId);
  if (ExtraStarPanel)
    for (gf::GameObject* c : ExtraStarPanel->childObjects()) c->transform().setLocalScale({0, 0, 1});
  show(RewardVideoButton, false);
  scaleNow(RewardVideoButton, 0);
  for (auto* b : {&NextButton, &RetryButton, &ThemeButton, &LevelButton}) scaleNow(*b, 0);
  show(starCoinPanel, false);
  scaleNow(starCoinPanel, 0);
  scaleNow(GiftGivingPanel, 0);
  show(GiftGivingPanel, false);
  show(ButtonPanel, false);
}

void LevelCompletePanelControl::update() {
  gf::GameObject* badge = StoreBadge.get();
  if (!badge) return;
  ThemeManager* themes = ThemeManager::Instance.get();
  bool somethingToBuy = themes && (themes->BallCanBeBought || themes->WineCanBeBought || themes->ThemeCanBeBought);
  bool want = somethingToBuy || Keys::LCStoreButtonPressed.get() == 0;
  if (badge->activeSelf() != want) badge->setActive(want);
}

// ---- Badge or skip banner ----

void LevelCompletePanelControl::DecideBasedOnStarCount(int numberOfStar) {
  if (!game() || !game()->LevelOver) return;  // the level was left while the stars were stamping
  if (numberOfStar != 0) {
    if (StarPanelActivity* row = starRow(StarPanel)) row->CompleteBadgeAnimation();
    return;
  }
  if (SDKManager* s = sdk()) s->levelSkipEvent(Keys::CurrentLevel.get());
  if (SkipPanel) {
    gf::Ref<LevelCompletePanelControl> self(this);
    scaleTo(SkipPanel, 1, 0.25f).setEase(gf::Ease::OutBack).onComplete([self] {
      if (self) self->OpenRestOfThePanel();
    });
    show(SkipPanel, true);
  } else {
    OpenRestOfThePanel();
  }
}

void LevelCompletePanelControl::OpenExtraStarPanel() {
  gf::GameObject* collect = StarCollectButon.get();
  if (gf::GameObject* c3 = ExtraStars.get())
    gf::doScale(c3->transform(), gf::Vec3{1, 1, 1}, 0.25f).setEase(gf::Ease::OutBack);
  if (collect) {
    gf::Ref<gf::GameObject> ref(collect);
    gf::doScale(collect->transform(), gf::Vec3{1, 1, 1}, 0.25f)
        .setEase(gf::Ease::OutBack)
        .setDelay(0.1f)
        .onComplete([ref] {
          if (!ref) return;
          gf::Transform& t = ref->transform();
          gf::Sequence pulse = gf::sequence();
          pulse.appendInterval(1);
          pulse.append(gf::doScale(t, gf::Vec3{1.1f, 1.1f, 1}, 0.2f));
          pulse.append(gf::doScale(t, gf::Vec3{1, 1, 1}, 0.2f));
          pulse.append(gf::doScale(t, gf::Vec3{1.1f, 1.1f, 1}, 0.2f));
          pulse.append(gf::doScale(t, gf::Vec3{1, 1, 1}, 0.2f));
          pulse.setLoops(-1, gf::LoopType::Restart).setId(kFocusId);
        });
  }
  if (gf::GameObject* c2 = ExtraStarCard.get())
    gf::doScale(c2->transform(), gf::Vec3{1, 1, 1}, 0.25f).setEase(gf::Ease::OutBack).setDelay(0.2f);
  show(ExtraStarPanel, true);
}

void LevelCompletePanelControl::RewardRestStars() {
  if (StarPanelActivity* row = starRow(StarPanel)) row->GiveRestOfTheStars(numberOfStars);
  show(ExtraStarPanel, false);
  numberOfStars = 3;
}

// ---- Reward and progress ----

// The app-events service's one custom event; it opens with the other services once consent is
// settled, as the game-analytics gate does.
void LevelCompletePanelControl::OpenRestOfThePanel() {
  if (restOpened_) return;  // progress is written once per opening
  restOpened_ = true;
  const int L = Keys::CurrentLevel.get();
  show(TopPanel, true);

  bool reviewDue = false;
  if (isReviewLevel(L)) {
    Keys::ReviewLevel.set(L);
    reviewDue = Keys::ReviewShown.get(L) == 0;
  }

  // Coins only for stars above the level's best, booked with the new best, the unlock and the
  // next current level before anything flies.
  const int sceneCount = gf::Engine::get().scenes().sceneCountInBuildSettings();
  const int totalLevel = game() ? game()->TotalLevel : 0;
  const int reward =
      LevelBooking::book(progress(), gf::Prefs::store(), L, numberOfStars, sceneCount, totalLevel).reward;
  if (SDKManager* s = sdk()) s->levelCompleteEvent(L);
  if (L + 1 >= sceneCount) AppEvents::current().logEvent("All Level Completed", 1.0f);  // the last level

  if (reviewDue) {
    Keys::ReviewShown.set(Keys::ReviewLevel.get(), 1);
    OpenPopUpRateAndroid(L);
  }

  float d = 0;
  if (reward > 0) {
    if (StarCoinText) StarCoinText->text = gf::Translations::current().number(reward);
    scaleTo(starCoinPanel, 1, 0.25f).setDelay(d).setId("StarCoinAnimationAppear");
    show(starCoinPanel, true);
    d += 0.15f;
  }
  placeOffer(reward > 0);
  if (numberOfStars > 1) {
    scaleTo(RewardVideoButton, 1, 0.25f).setEase(gf::Ease::OutBack).setDelay(d);
    if (setOfferKind) setOfferKind(offerKindFor(L));
    show(RewardVideoButton, true);
    d += 0.2f;
  }
  scaleTo(NextButton, 1, 0.25f).setEase(gf::Ease::OutBack).setDelay(d);
  d += 0.15f;
  for (auto* b : {&RetryButton, &ThemeButton, &LevelButton})
    scaleTo(*b, 1, 0.25f).setEase(gf::Ease::OutBack).setDelay(d);
  show(ButtonPanel, true);

  if (reward >= 5 && starCoinPanel) {
    int coins = std::min(reward / 5, 6);
    for (int i = 0; i < coins; ++i)
      flyCoin(starCoinPanel.get(), d, kStarCoinHoldTimes[i],
              CoinFlight::randomOffset(*transform(), {-50, 20}, {30, 50}), "CoinFlying" + std::to_string(i));
  }
  gf::Ref<LevelCompletePanelControl> self(this);
  scaleTo(starCoinPanel, 0, 0.25f)
      .setEase(gf::Ease::InBack)
      .setDelay(d + 1.0f)
      .setId("StarCoinAnimationVanish")
      .onComplete([self] {
        if (self) self->closeUpOffer();
      });
}

// The offer stands below the coin pill while the pill shows and moves up into the middle of the
// room the two shared once the pill is gone (at once when no coins came), so the card keeps no
// hole where the pill was.
float LevelCompletePanelControl::offerAloneY() {
  gf::RectTransform* offer = gf::rectOf(RewardVideoButton.get());
  gf::RectTransform* pill = gf::rectOf(starCoinPanel.get());
  if (!offer || !pill) return 0;
  if (!offerLowY_) offerLowY_ = offer->anchoredPosition().y;
  return (*offerLowY_ + pill->anchoredPosition().y) / 2;
}

void LevelCompletePanelControl::placeOffer(bool belowPill) {
  gf::RectTransform* offer = gf::rectOf(RewardVideoButton.get());
  if (!offer || !starCoinPanel) return;
  float alone = offerAloneY();
  gf::Tweens::killTarget(offer);
  offer->setAnchoredPosition({offer->anchoredPosition().x, belowPill ? *offerLowY_ : alone});
}

void LevelCompletePanelControl::closeUpOffer() {
  gf::RectTransform* offer = gf::rectOf(RewardVideoButton.get());
  if (!offer || !starCoinPanel || !isActiveAndEnabled()) return;
  gf::doAnchorPosY(*offer, offerAloneY(), 0.3f).setEase(gf::Ease::OutQuad);
}

void LevelCompletePanelControl::flyCoin(gf::GameObject* from, float startWait, float holdTime, gf::Vec2 offset,
                                        const std::string& id) {
  gf::GameObject* icon = CoinIcon.get();
  if (!from || !icon || !Coin) return;
  // The star coins live on the card, under its labels: they come out from behind "+N" and pass
  // "COMPLETED!" instead of covering them.
  gf::Transform* card = from == starCoinPanel.get() ? from->transform().parent() : nullptr;
  CoinFlight::Flight flight{Coin, card ? *card : *transform(), from->transform(), icon->transform()};
  flight.behindSiblings = card != nullptr;
  flight.startWait = startWait;
  flight.holdTime = holdTime;
  flight.offset = offset;
  flight.id = id;
  flight.keepToTheSide = true;  // past "COMPLETED!" and the ribbon, not over them
  ++coinsInFlight_;
  gf::Ref<LevelCompletePanelControl> self(this);
  CoinFlight::fly(flight, [self] {
    if (!self) return;
    self->coinsInFlight_ = std::max(0, self->coinsInFlight_ - 1);
    // A coin that lands after the panel closed just goes.
    if (!self->isActiveAndEnabled()) return;
    if (ShowCoin* counter = counterOf(self->CoinButton)) self->startRoutine(counter->IncreaseCoinToShow(0.2f));
    if (AudioManager::Instance) AudioManager::Instance->playSFX("Coin", 1);
  });
}

void LevelCompletePanelControl::EnableGiftGivingPanel() {
  if (!GiftGivingPanel) return;
  if (RewardVideoButton) GiftGivingPanel->transform().setPosition(RewardVideoButton->transform().position());
  gf::Ref<LevelCompletePanelControl> self(this);
  scaleTo(GiftGivingPanel, 1, 0.25f).setEase(gf::Ease::OutBack).onComplete([self] {
    if (!self) return;
    scaleTo(self->GiftGivingPanel, 0, 0.25f).setEase(gf::Ease::InBack).setDelay(1.5f);
    self->CoinShowAnimation();
  });
  show(GiftGivingPanel, true);
}

void LevelCompletePanelControl::CoinShowAnimation() {
  if (AudioManager* audio = AudioManager::Instance.get(); audio && isActiveAndEnabled()) {
    audio->playSFX("SpinWheelPrize", 1);
    if (audio->vibrationOn) Haptics::current().pulse(HapticPulse::MediumImpact);
  }
  for (int i = 0; i < 6; ++i)
    flyCoin(GiftGivingPanel.get(), 0, kGiftCoinHoldTimes[i],
            CoinFlight::randomOffset(*transform(), {-100, 100}, {-100, 100}), "");
}

void LevelCompletePanelControl::OpenPopUpRateAndroid(int level) {
  if (!isReviewPromptLevel(level)) return;
  if (Keys::AndroiodReviewGiven.get() != 0 || Keys::AndroidReviewShown.get() > 4) return;
  Keys::AndroidReviewShown.set(Keys::AndroidReviewShown.get() + 1);
  if (GameCanvasControl* c = canvas()) c->OpenReviewPanel();
}

bool LevelCompletePanelControl::ceremonyFinished() const {
  if (!restOpened_ || !isActiveAndEnabled() || coinsInFlight_ > 0) return false;
  for (auto* b : {&NextButton, &RetryButton, &ThemeButton, &LevelButton, &RewardVideoButton, &starCoinPanel})
    if (tweening(*b)) return false;
  if (ShowCoin* counter = counterOf(CoinButton); counter && counter->currentCoin != Keys::Coin.get()) return false;
  return true;
}

// ---- Buttons ----

void LevelCompletePanelControl::AnimateButtonAndDecide(gf::GameObject* button, const std::string& action) {
  if (!button) return;
  if (StarCollectButon && button == StarCollectButon.get()) {
    gf::Tweens::kill(kFocusId);
    button->transform().setLocalScale({1, 1, button->transform().localScale().z});
  }
  gf::Ref<LevelCompletePanelControl> self(this);
  GameCanvasControl::AnimateButtonAndDecide(button, [self, action] {
    if (self) self->decide(action);
  });
}

void LevelCompletePanelControl::OnStarCollectButtonPressed() {
  AnimateButtonAndDecide(StarCollectButon.get(), "Collect");
}
void LevelCompletePanelControl::OnSkipButtonPressed() { AnimateButtonAndDecide(SkipButton.get(), "Skip"); }
void LevelCompletePanelControl::OnNextButtonPressed() { AnimateButtonAndDecide(NextButton.get(), "Next"); }
void LevelCompletePanelControl::OnRetryButtonPressed() { AnimateButtonAndDecide(RetryButton.get(), "Retry"); }
void LevelCompletePanelControl::OnHomeButtonPressed() { AnimateButtonAndDecide(HomeButton.get(), "Home"); }
void LevelCompletePanelControl::OnStoreButtonPressed() { AnimateButtonAndDecide(ThemeButton.get(), "Store"); }
void LevelCompletePanelControl::OnLevelButtonPressed() { AnimateButtonAndDecide(LevelButton.get(), "Level"); }
void LevelCompletePanelControl::OnCoinButtonPressed() { AnimateButtonAndDecide(CoinButton.get(), "Coin"); }
void LevelCompletePanelControl::OnRewardVideoButtonPressed() {
  AnimateButtonAndDecide(RewardVideoButton.get(), "RewardVideo");
}

void LevelCompletePanelControl::decide(const std::string& action) {
  GameCanvasControl* c = canvas();
  if (action == "Collect") {
    rewardedAdvert("CollectStar");
  } else if (action == "Skip") {
    show(ExtraStarPanel, false);
    if (StarPanelActivity* row = starRow(StarPanel)) row->CompleteBadgeAnimation();
  } else if (action == "Next") {
    currentLevelNumber = Keys::CurrentLevel.get();
    if (c) c->OnNextButtonCliked();
  } else if (action == "Retry") {
    currentLevelNumber = Keys::CurrentLevel.get() - 1;
    if (currentLevelNumber == 0) currentLevelNumber = game() ? game()->TotalLevel : kLevelCount;
    Keys::CurrentLevel.set(currentLevelNumber);
    if (c) c->ReloadLevel(false);
  } else if (action == "Home") {
    gf::Engine::get().scenes().loadScene(0);
  } else if (action == "Store") {
    // Only a store that opens counts as visited: the badge on this button reads the key.
    if (!StorePanel) return;
    Keys::LCStoreButtonPressed.set(1);
    show(StorePanel, true);
  } else if (action == "Level") {
    if (c) c->OpenLevelPanel();
  } else if (action == "Coin") {
    show(shopPanel, true);
  } else if (action == "RewardVideo") {
    rewardedAdvert("RewardedVideoButton");
  }
}

void LevelCompletePanelControl::rewardedAdvert(const std::string& rewardType) {
  // The advert pays the extra stars here, or the offer its prize; none ready: "No Internet".
  gf::Ref<LevelCompletePanelControl> self(this);
  if (rewardType == "CollectStar")
    AdvertRequest::ask(rewardType, this, [self] {
      if (self) self->RewardRestStars();
    });
  else
    AdvertRequest::ask(rewardType, this, payOffer);
}

}  // namespace glassfall
