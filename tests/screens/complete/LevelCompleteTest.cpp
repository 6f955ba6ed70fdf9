// The level-complete ceremony: what it pays, what it stores and in which order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/DeviceInfo.h"
#include "scenes/GameSession.h"
#include "scenes/LevelAutoplay.h"
#include "scenes/LevelLoader.h"
#include "screens/complete/CeremonyFixture.h"

namespace gftest {
namespace {

using glassfall::Keys::Coin;
using glassfall::Keys::CurrentLevel;

// Home, Play, level 1 won with its own solution, the ceremony to its end, then Next.
TEST_F(CeremonyTest, FirstThreeStarWinPaysStoresAdvancesAndNextGoesOn) {
  const int coinsBefore = Coin.get();
  glassfall::LevelInfo info = glassfall::LevelLoader::readInfo(1);
  ASSERT_FALSE(info.solutionDrops.empty());

  if (!h.press("PlayButton")) canvas()->OnPlayButtonClicked();  // as Play does, before the home screen exists
  h.advance(1.0);
  ASSERT_EQ(h.engine().scenes().activeSceneIndex(), 1);
  for (float x : info.solutionDrops) glassfall::LevelAutoplay::dropAt(x);
  glassfall::LevelAutoplay::settle(info.solutionSeconds + 10);
  ASSERT_TRUE(glassfall::GameManager::Instance->LevelOver);
  ASSERT_EQ(canvas()->currentStarCount, 3);

  ASSERT_TRUE(runCeremony()) << "the ceremony did not end";
  EXPECT_EQ(Coin.get(), coinsBefore + 30);
  EXPECT_EQ(CurrentLevel.get(), 2);
  glassfall::MainObjectData file = progressOnDisk();
  ASSERT_GE(file.Level_Info.size(), 2u);
  EXPECT_EQ(file.Level_Info[0].Level_Star_Number, 3);
  EXPECT_EQ(file.Level_Info[1].Level_Progress_Status, 1);

  // The flourishes and the coins landing on the counter.
  EXPECT_EQ(oneShots("starSFX"), 3);
  EXPECT_EQ(oneShots("BadgeSFX"), 1);
  EXPECT_EQ(oneShots("ConfettiSFX"), 1);
  EXPECT_EQ(oneShots("Coin"), 6);
  auto* counter = panel()->CoinButton->getComponent<glassfall::ShowCoin>();
  ASSERT_NE(counter, nullptr);
  EXPECT_EQ(counter->currentCoin, Coin.get());
  EXPECT_EQ(panel()->LevelNumberText->text, "LEVEL 1");
  EXPECT_TRUE(shown(panel()->RewardVideoButton));

  glassfall::lastLevelLoadError().clear();
  ASSERT_TRUE(h.press("CompleteNextButton"));
  h.advance(1.0);
  EXPECT_EQ(glassfall::lastLevelLoadError(), "");
  EXPECT_EQ(h.engine().scenes().activeSceneIndex(), 2);
  ASSERT_TRUE(canvas()->levelNumberText) << "no gameplay caption";
  auto* caption = canvas()->levelNumberText->getComponent<gf::Text>();
  ASSERT_NE(caption, nullptr);
  EXPECT_EQ(caption->text, "LEVEL 2");
  EXPECT_FALSE(panel()->isActiveAndEnabled());
}

struct PayCase {
  const char* name;
  int best, stars;
  int coins;   // paid
  int flying;  // coins that fly to the counter
  int bestAfter;
  bool offer;  // the reward offer button shows
  bool skipBanner;
};

class CeremonyPayTest : public CeremonyTest, public ::testing::WithParamInterface<PayCase> {};

TEST_P(CeremonyPayTest, PaysOnlyForStarsAboveTheBest) {
  const PayCase& c = GetParam();
  enterLevel(7, c.best);
  Coin.set(100);
  finishLevel(c.stars);
  int mostFlying = 0;
  for (int i = 0; i < 600 && !panel()->ceremonyFinished(); ++i) {
    mostFlying = std::max(mostFlying, flyingCoins());
    h.frames(1);
  }
  ASSERT_TRUE(panel()->ceremonyFinished());
  EXPECT_EQ(Coin.get(), 100 + c.coins);
  EXPECT_EQ(mostFlying, c.flying);
  EXPECT_EQ(progressOnDisk().Level_Info[6].Level_Star_Number, c.bestAfter);
  EXPECT_EQ(shown(panel()->RewardVideoButton), c.offer);
  EXPECT_EQ(shown(panel()->SkipPanel), c.skipBanner);
  EXPECT_EQ(panel()->StarPanel->getComponent<glassfall::StarPanelActivity>()->CompleteBadge->color.a,
            c.skipBanner ? 0.0f : 1.0f);
  // Won or skipped, the next level is current and open, and the buttons are in.
  EXPECT_EQ(CurrentLevel.get(), 8);
  EXPECT_EQ(progressOnDisk().Level_Info[7].Level_Progress_Status, 1);
  EXPECT_EQ(panel()->NextButton->transform().localScale().x, 1.0f);
  EXPECT_EQ(oneShots("Coin"), c.flying);
}

INSTANTIATE_TEST_SUITE_P(Cases, CeremonyPayTest,
                         ::testing::Values(PayCase{"first_three", 0, 3, 30, 6, 3, true, false},
                                           PayCase{"replay_fewer", 3, 2, 0, 0, 3, true, false},
                                           PayCase{"replay_same", 2, 2, 0, 0, 2, true, false},
                                           PayCase{"one_to_three", 1, 3, 20, 4, 3, true, false},
                                           PayCase{"first_one", 0, 1, 10, 2, 1, false, false},
                                           PayCase{"skipped", 0, 0, 0, 0, 0, false, true},
                                           PayCase{"too_many_balls", 1, -1, 0, 0, 1, false, false}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(CeremonyTest, CoinsAreStoredBeforeAnyCoinFlies) {
  enterLevel(3);
  Coin.set(40);
  finishLevel(3);
  while (flyingCoins() == 0 && h.engine().time().time < 30) h.frames(1);
  ASSERT_GT(flyingCoins(), 0);
  EXPECT_EQ(Coin.get(), 70);
  EXPECT_EQ(panel()->CoinButton->getComponent<glassfall::ShowCoin>()->currentCoin, 40)
      << "the counter trails the store";

  // Leaving before the coins land loses nothing and the late coins are silent.
  h.engine().scenes().loadScene(0);
  h.advance(3);
  EXPECT_EQ(Coin.get(), 70);
  EXPECT_EQ(oneShots("Coin"), 0);
  EXPECT_FALSE(panel() && panel()->isActiveAndEnabled());
}

TEST_F(CeremonyTest, LeavingWhileTheStarsStampWritesNothing) {
  enterLevel(5);
  Coin.set(0);
  finishLevel(3);
  h.advance(0.5);
  h.engine().scenes().loadScene(0);
  h.advance(3);
  EXPECT_EQ(Coin.get(), 0);
  EXPECT_EQ(CurrentLevel.get(), 5);
  EXPECT_EQ(progressOnDisk().Level_Info[4].Level_Star_Number, 0);
  EXPECT_EQ(progressOnDisk().Level_Info[5].Level_Progress_Status, 0);
}

TEST_F(CeremonyTest, SkipBannerPaysNothingAndKeepsTheLevelAtNoStars) {
  enterLevel(4);
  Coin.set(55);
  finishLevel(0);
  ASSERT_TRUE(runCeremony());
  EXPECT_EQ(Coin.get(), 55);
  EXPECT_EQ(oneShots("starSFX"), 0);
  EXPECT_EQ(oneShots("BadgeSFX"), 0);
  EXPECT_FALSE(shown(panel()->starCoinPanel));
  EXPECT_EQ(panel()->SkipPanel->transform().localScale().x, 1.0f);
  EXPECT_EQ(CurrentLevel.get(), 5);
  auto file = progressOnDisk();
  EXPECT_EQ(file.Level_Info[3].Level_Star_Number, 0);
  EXPECT_EQ(file.Level_Info[4].Level_Progress_Status, 1);
}

TEST_F(CeremonyTest, TheLastLevelWrapsToTheFirstAndUnlocksNothing) {
  auto gameEnds = [&] {
    std::vector<nlohmann::json> ends;
    for (const auto& r : h.analytics("app-events"))
      if (r.value("name", "") == "All Level Completed") ends.push_back(r);
    return ends;
  };
  enterLevel(399);
  finishLevel(3);
  ASSERT_TRUE(runCeremony());
  EXPECT_TRUE(gameEnds().empty()) << "only the last level ends the game";
  enterLevel(400);
  finishLevel(3);
  ASSERT_TRUE(runCeremony());
  ASSERT_EQ(gameEnds().size(), 1u);
  EXPECT_EQ(gameEnds()[0]["valueToSum"], 1.0);
  EXPECT_EQ(CurrentLevel.get(), 1);
  EXPECT_EQ(progressOnDisk().Level_Info.size(), 400u);
  EXPECT_EQ(progressOnDisk().Level_Info[399].Level_Star_Number, 3);
}

TEST_F(CeremonyTest, RetryGoesBackToTheLevelJustFinished) {
  enterLevel(1);
  finishLevel(2);
  ASSERT_TRUE(runCeremony());
  ASSERT_EQ(CurrentLevel.get(), 2);
  ASSERT_TRUE(h.press("CompleteRetryButton"));
  h.advance(1);
  EXPECT_EQ(CurrentLevel.get(), 1);
  EXPECT_EQ(h.engine().scenes().activeSceneIndex(), 1);
  EXPECT_FALSE(panel()->isActiveAndEnabled());
}

TEST_F(CeremonyTest, HomeLeavesForTheStartSceneAndTheFinishedLookStaysWithItsLevel) {
  gf::Camera* camera = gf::Camera::main();
  ASSERT_NE(camera, nullptr);
  ASSERT_FALSE(camera->seesLayer(8)) << "the wine drops are drawn as one surface while playing";
  enterLevel(1);
  finishLevel(3);
  ASSERT_TRUE(runCeremony());
  EXPECT_TRUE(camera->seesLayer(8)) << "the finished level shows its drops";
  ASSERT_TRUE(h.press("CompleteHomeButton"));
  h.advance(1);
  EXPECT_EQ(h.engine().scenes().activeSceneIndex(), 0);
  EXPECT_FALSE(panel()->isActiveAndEnabled());
  EXPECT_FALSE(glassfall::GameManager::Instance->LevelOver);
  // The camera outlives the level: the next level must not inherit the finished look.
  EXPECT_FALSE(camera->seesLayer(8));
}

TEST_F(CeremonyTest, OffersNeedAnAdvertAndWithoutOneSayNoInternet) {
  glassfall::DeviceInfo::setOffline(true);  // no advert ever loads
  std::vector<std::string> titles;
  canvas()->showMessage = [&](const std::string& title, const std::string& message, const std::string& button) {
    titles.push_back(title);
    EXPECT_EQ(message, "We're having trouble connecting to the internet. Please try again later.");
    EXPECT_EQ(button, "Ok");
  };
  enterLevel(1);
  Coin.set(0);
  finishLevel(3);
  ASSERT_TRUE(runCeremony());
  ASSERT_TRUE(h.press("CompleteRewardButton"));
  h.advance(0.5);
  ASSERT_EQ(titles, std::vector<std::string>{"No Internet"});
  EXPECT_EQ(Coin.get(), 30);
  EXPECT_TRUE(panel()->isActiveAndEnabled());
}

TEST_F(CeremonyTest, APressWhileTheButtonStillScalesInIsIgnored) {
  enterLevel(1);
  finishLevel(3);
  while (!shown(panel()->ButtonPanel) && h.engine().time().time < 30) h.frames(1);
  ASSERT_TRUE(shown(panel()->ButtonPanel));
  panel()->OnRetryButtonPressed();  // Retry is still at its delay, scaling in
  h.advance(1);
  EXPECT_EQ(CurrentLevel.get(), 2);
  EXPECT_TRUE(panel()->isActiveAndEnabled());
}

TEST(CeremonyRules, OfferKindByLevel) {
  struct Row {
    int level, kind;
  } rows[] = {{15, 1}, {20, 1}, {25, 1}, {30, 1}, {16, 2}, {26, 2}, {36, 2}, {17, 0}, {31, 0}, {1, 0}, {6, 0}};
  for (const Row& r : rows)
    EXPECT_EQ(glassfall::LevelCompletePanelControl::offerKindFor(r.level), r.kind) << "level " << r.level;
}

TEST_F(CeremonyTest, ReviewPromptOpensOncePerQualifyingLevelAndFiveTimesInAll) {
  int prompts = 0;
  canvas()->showReview = [&] { ++prompts; };
  h.loadLevel(1);
  // Each opening over the same scene, straight to the reward step.
  auto complete = [&](int level) {
    CurrentLevel.set(level);
    finishLevel(3);
    panel()->OpenRestOfThePanel();
    canvas()->ShowGamePlayPanel();
  };
  complete(20);
  EXPECT_EQ(prompts, 1);
  EXPECT_EQ(glassfall::Keys::AndroidReviewShown.get(), 1);
  EXPECT_EQ(glassfall::Keys::ReviewShown.get(20), 1);
  complete(20);
  EXPECT_EQ(prompts, 1);
  complete(35);
  EXPECT_EQ(prompts, 1);
  EXPECT_EQ(glassfall::Keys::ReviewShown.get(35), 1);
  EXPECT_EQ(glassfall::Keys::ReviewLevel.get(), 35);
  complete(65);
  EXPECT_EQ(prompts, 2);
  complete(50);  // a review level, but not one that prompts
  EXPECT_EQ(prompts, 2);

  glassfall::Keys::AndroidReviewShown.set(5);
  complete(110);
  EXPECT_EQ(prompts, 2);
  glassfall::Keys::AndroidReviewShown.set(0);
  glassfall::Keys::AndroiodReviewGiven.set(1);
  complete(155);
  EXPECT_EQ(prompts, 2);
}

}  // namespace
}  // namespace gftest
