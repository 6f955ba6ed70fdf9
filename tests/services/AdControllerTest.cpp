// Rewarded adverts through the local network, played in the real game: the skip that an advert
// pays for, an advert closed early, the freeze while it shows, and failed loads retried.
#include <gtest/gtest.h>

#include <optional>

#include "canvas/GameCanvasControl.h"
#include "core/AudioManager.h"
#include "core/GameManager.h"
#include "core/PrefKeys.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/tween/Tweens.h"
#include "platform/MediationService.h"
#include "platform/SettingsFile.h"
#include "platform/SimulatedMediationService.h"
#include "screens/complete/LevelCompletePanelControl.h"
#include "services/AdController.h"
#include "services/HouseAdvertControl.h"
#include "support/GameHarness.h"

namespace {

using glassfall::AdController;
using glassfall::HouseAdvertControl;

class AdvertTest : public ::testing::Test {
 protected:
  explicit AdvertTest(double fill = 1.0) : fill_(fill) {}
  ~AdvertTest() override { glassfall::serviceSettings().clearOverrides(); }

  AdController& ads() { return *AdController::Instance; }
  // Runs until an advert is ready (the first load after consent takes about a second).
  void waitForAdvert() {
    for (int i = 0; i < 40 && !ads().isRewardedAvailable(); ++i) h.advance(0.1);
    ASSERT_TRUE(ads().isRewardedAvailable());
  }
  void startLevel(int level) {
    h.play(level, {}, 0.8);
    glassfall::Keys::Skip.set(0);
  }
  std::vector<std::string> adActions() {
    std::vector<std::string> out;
    for (const auto& r : h.analytics("game-analytics"))
      if (r.value("type", "") == "ad") out.push_back(r["action"].get<std::string>());
    return out;
  }
  size_t count(const std::string& type, const std::string& field, const std::string& value) {
    size_t n = 0;
    for (const auto& r : h.analytics("game-analytics"))
      if (r.value("type", "") == type && r.contains(field) && r[field].dump() == nlohmann::json(value).dump()) ++n;
    return n;
  }

  // The network's fill is set before the game starts.
  double fill_;
  bool filled_ = (glassfall::serviceSettings().set("mediation.fillShare", fill_), true);
  gftest::GameHarness h{540, 960, /*render=*/false};
};

TEST_F(AdvertTest, SkipWatchedToTheEndSkipsTheLevelOnceAndBooksIt) {
  startLevel(2);
  waitForAdvert();
  ASSERT_TRUE(h.press("GameplaySkipButton"));
  h.advance(0.5);
  ASSERT_TRUE(HouseAdvertControl::Instance->showing());
  EXPECT_EQ(AdController::RewardType, "SkipLevel");
  EXPECT_EQ(gf::Engine::get().time().timeScale, 0) << "the game stands still under the advert";
  EXPECT_TRUE(AdController::advertShowing());
  EXPECT_FALSE(glassfall::GameManager::Instance->LevelOver) << "no reward before the end";

  h.advance(5);  // the countdown runs on unscaled time
  EXPECT_TRUE(HouseAdvertControl::Instance->earned());
  EXPECT_TRUE(glassfall::GameManager::Instance->LevelOver) << "the reward comes while the advert is up";
  ASSERT_TRUE(h.press("AdvertCloseButton"));
  h.advance(3);
  EXPECT_FALSE(AdController::advertShowing());
  EXPECT_EQ(gf::Engine::get().time().timeScale, 1);
  EXPECT_EQ(count("design", "event", "Level 2 Skipped"), 1u);
  EXPECT_EQ(count("progression", "status", "complete"), 1u);
  auto actions = adActions();
  EXPECT_EQ(std::count(actions.begin(), actions.end(), "reward_received"), 1);
  EXPECT_EQ(std::count(actions.begin(), actions.end(), "show"), 1);
  EXPECT_TRUE(ads().isRewardedAvailable()) << "the next advert is loaded after the close";
  // The impression's revenue: attribution always, app analytics as a purchase, game analytics.
  const auto& revenue = h.analytics("attribution").back();
  EXPECT_EQ(revenue.value("type", ""), "ad_revenue");
  EXPECT_EQ(revenue["extra"], (nlohmann::json{{"adUnitIdentifier", ads().rewardedAdUnitId}, {"location", "US"}}));
  std::vector<std::string> purchase;
  for (const auto& r : h.analytics("app-analytics"))
    if (r.value("name", "") == "purchase")
      for (const auto& p : r["params"]) purchase.push_back(p[0].get<std::string>());
  EXPECT_EQ(purchase, (std::vector<std::string>{"value", "currency", "location", "networkName", "adUnitIdentifier"}));
  EXPECT_EQ(count("impression", "adUnit", ads().rewardedAdUnitId), 1u);
}

// Home from a level builds the start scene again; the run's one advert screen and controller stay.
TEST_F(AdvertTest, AdvertsStillShowAfterGoingHomeFromALevel) {
  startLevel(2);
  gf::Engine::get().scenes().loadScene(0);
  h.advance(1);
  waitForAdvert();
  ASSERT_TRUE(AdController::RequestRewardedVideo("NoSuchReward", nullptr, {}));
  h.advance(0.5);
  ASSERT_TRUE(HouseAdvertControl::Instance);
  EXPECT_TRUE(HouseAdvertControl::Instance->showing());
  EXPECT_TRUE(HouseAdvertControl::Instance->gameObject()->activeInHierarchy());
}

TEST_F(AdvertTest, ClosedEarlyGrantsNothingAndUnfreezes) {
  startLevel(2);
  waitForAdvert();
  ASSERT_TRUE(h.press("GameplaySkipButton"));
  h.advance(2);
  ASSERT_TRUE(h.press("AdvertCloseButton"));
  h.advance(1.5);
  EXPECT_FALSE(HouseAdvertControl::Instance->showing());
  EXPECT_FALSE(glassfall::GameManager::Instance->LevelOver);
  EXPECT_TRUE(glassfall::GameCanvasControl::Instance->GamePanel->activeSelf());
  EXPECT_EQ(gf::Engine::get().time().timeScale, 1);
  auto actions = adActions();
  EXPECT_EQ(std::count(actions.begin(), actions.end(), "reward_received"), 0);
}

TEST_F(AdvertTest, ARequestWithoutAGrantGrantsNothingButIsReported) {
  startLevel(2);
  waitForAdvert();
  ASSERT_TRUE(AdController::RequestRewardedVideo("NoSuchReward", nullptr, {}));
  h.advance(5.5);
  EXPECT_FALSE(glassfall::GameManager::Instance->LevelOver);
  auto actions = adActions();
  EXPECT_EQ(std::count(actions.begin(), actions.end(), "reward_received"), 1);
}

class NoFillTest : public AdvertTest {
 protected:
  NoFillTest() : AdvertTest(0.0) {}
};

// Failed loads come back after 2, 4, 8 ... seconds of game time; a load that fills resets it.
TEST_F(NoFillTest, FailedLoadsAreRetriedWithAGrowingDelay) {
  auto& network = static_cast<glassfall::SimulatedMediationService&>(glassfall::MediationService::current());
  h.advance(1.5);  // consent, set-up, the first load and its failure
  ASSERT_EQ(ads()._rewardedRetryAttempt, 1);
  const int requests = network.loadRequests();
  h.advance(2.9);  // 2 s delay plus the 0.8 s load
  EXPECT_EQ(network.loadRequests(), requests + 1);
  EXPECT_EQ(ads()._rewardedRetryAttempt, 2);
  h.advance(4.9);
  EXPECT_EQ(ads()._rewardedRetryAttempt, 3);
  EXPECT_EQ(gf::Engine::get().time().timeScale, 1);
  EXPECT_EQ(count("ad", "error", "no_fill") + count("ad", "error", "unable_to_precache"), 3u);

  glassfall::serviceSettings().set("mediation.fillShare", 1.0);
  h.advance(8.9);  // the 8 s retry fills
  EXPECT_EQ(ads()._rewardedRetryAttempt, 0);
  EXPECT_TRUE(ads().isRewardedAvailable());
}

// A failed load must not unpause a game the player paused (the network answers on its own clock).
TEST_F(NoFillTest, AFailedLoadLeavesAPausedGamePaused) {
  glassfall::serviceSettings().set("mediation.loadSeconds", 3.0);  // the first answer comes while paused
  startLevel(2);
  ASSERT_TRUE(h.press("GameplayPauseButton"));
  h.advance(0.5);
  ASSERT_EQ(gf::Engine::get().time().timeScale, 0);
  ASSERT_EQ(ads()._rewardedRetryAttempt, 0);
  h.advance(3);
  EXPECT_EQ(ads()._rewardedRetryAttempt, 1) << "the load failed during the pause";
  EXPECT_EQ(gf::Engine::get().time().timeScale, 0);
}

struct MusicCase {
  const char* name;
  int musicSetting;  // 0 on, 1 off
  bool playsAfter;
};

class AdvertMusicTest : public AdvertTest, public ::testing::WithParamInterface<MusicCase> {};

TEST_P(AdvertMusicTest, MusicPausesUnderTheAdvertAndOnlyComesBackWhenSwitchedOn) {
  glassfall::Keys::Music.set(GetParam().musicSetting);
  glassfall::AudioManager::Instance->TurfOffMusic(GetParam().musicSetting == 0);
  waitForAdvert();
  ASSERT_TRUE(AdController::RequestRewardedVideo("NoSuchReward", nullptr, {}));
  h.advance(1);
  EXPECT_FALSE(glassfall::AudioManager::Instance->ASMusic->isPlaying());
  ASSERT_TRUE(h.press("AdvertCloseButton"));
  h.advance(1.5);
  EXPECT_EQ(glassfall::AudioManager::Instance->ASMusic->isPlaying(), GetParam().playsAfter);
}

INSTANTIATE_TEST_SUITE_P(Settings, AdvertMusicTest,
                         ::testing::Values(MusicCase{"MusicOn", 0, true}, MusicCase{"MusicOff", 1, false}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(AdRetryDelayTest, DoublesUpToAMinute) {
  const float expected[] = {2, 4, 8, 16, 32, 64, 64, 64};
  for (int attempt = 1; attempt <= 8; ++attempt) EXPECT_EQ(AdController::retryDelay(attempt), expected[attempt - 1]);
}

TEST(AdErrorKindTest, MediationCodesMapToTheirKinds) {
  using glassfall::AdErrorKind;
  const std::pair<int, AdErrorKind> cases[] = {{-1, AdErrorKind::Undefined},
                                               {204, AdErrorKind::NoFill},
                                               {-1009, AdErrorKind::Offline},
                                               {-5001, AdErrorKind::UnableToPrecache},
                                               {500, AdErrorKind::Unknown}};
  for (auto [code, kind] : cases) EXPECT_EQ(AdController::GetLatestAdError(code), kind) << code;
}

}  // namespace

namespace {

// The grant belongs to whoever asked: paid once however often the network reports the reward,
// dropped with an owner destroyed before the advert pays, always paid when nobody owns it.
struct GrantCase {
  const char* name;
  bool owned;
  bool ownerGone;  // destroyed between the request and the reward
  int payments;
};

class GrantTest : public AdvertTest, public ::testing::WithParamInterface<GrantCase> {};

TEST_P(GrantTest, GoesToItsOwnerOnce) {
  startLevel(2);
  waitForAdvert();
  std::optional<gf::Object> owner(std::in_place);
  int paid = 0;
  ASSERT_TRUE(
      AdController::RequestRewardedVideo("SpinAgain", GetParam().owned ? &*owner : nullptr, [&paid] { ++paid; }));
  if (GetParam().ownerGone) owner.reset();
  ads().OnRewardedAdReceivedRewardEvent(ads().rewardedAdUnitId, {}, {});
  ads().OnRewardedAdReceivedRewardEvent(ads().rewardedAdUnitId, {}, {});
  EXPECT_EQ(paid, GetParam().payments);
}

INSTANTIATE_TEST_SUITE_P(Owners, GrantTest,
                         ::testing::Values(GrantCase{"Alive", true, false, 1}, GrantCase{"Destroyed", true, true, 0},
                                           GrantCase{"Nobody", false, false, 1}),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
