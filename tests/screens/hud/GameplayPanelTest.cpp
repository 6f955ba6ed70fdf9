// The gameplay panel in the running game: the ball row, the retry buttons and their progression
// records, the shared press guard, and touches that begin on a button.
#include <stdlib.h>
#include <filesystem>
#include <fstream>

#include "HudFixture.h"
#include "core/Level_json_manager.h"
#include "core/PrefKeys.h"
#include "core/ThemeManager.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/hud/GamePlayPanelControl.h"

namespace hudtest {
namespace {

using glassfall::GamePlayPanelControl;
using glassfall::LevelControl;

// A level of five balls whose glass stands far left, out of reach of balls dropped at the right.
constexpr int kFiveBallLevel = 12;
const char* kFiveBallJson = R"({
  "level": 12, "title": "Five Balls",
  "levelControl": {"numberOfBall": 5, "ballRequired": 1, "ballSize": 1.0},
  "objects": [
    {"name": "Ball", "prefab": "Ball", "position": [0, 3.6]},
    {"name": "Ground", "prefab": "Ground", "position": [0, -4.6], "scale": [3, 1]},
    {"name": "Ledge", "prefab": "Platform", "position": [-2.0, 0.5], "scale": [1.2, 1]},
    {"name": "Glass", "prefab": "WineGlass", "position": [-2.0, 1.18]}
  ],
  "solution": {"drops": [-2.0], "seconds": 8}
})";

// Adds a folder holding the five-ball level in front of the game's assets for one test.
class ExtraLevelFolder {
 public:
  ExtraLevelFolder() : saved_(gf::Resources::folders()) {
    std::string pattern = (std::filesystem::temp_directory_path() / "glassfall-hud-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    dir_ = pattern;
    std::filesystem::create_directories(dir_ / "levels");
    std::ofstream(dir_ / "levels" / "level_012.json") << kFiveBallJson;
    auto folders = saved_;
    folders.insert(folders.begin(), dir_);
    gf::Resources::setFolders(folders);
  }
  ~ExtraLevelFolder() {
    gf::Resources::setFolders(saved_);
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

 private:
  std::vector<std::filesystem::path> saved_;
  std::filesystem::path dir_;
};

TEST_F(HudTest, BallPanelAfterTwoOfFiveReleasesFadesTheLastTwo) {
  ExtraLevelFolder extra;
  auto r = h.play(kFiveBallLevel, {2.6f, 2.6f}, 2.5);
  ASSERT_FALSE(r.won || r.lost) << r.describe();
  ASSERT_EQ(LevelControl::Instance->numberOfBall, 5);
  ASSERT_EQ(LevelControl::Instance->ballDropped, 2);
  h.frames(1);

  auto slots = canvas().BallPanel->childObjects();
  ASSERT_GE(slots.size(), 5u);
  const auto& sprites = glassfall::ThemeManager::Instance->BallSprite;
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE("slot " + std::to_string(i));
    EXPECT_TRUE(slots[i]->activeInHierarchy());
    auto* image = slots[i]->getComponent<gf::Image>();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->sprite, sprites[4 - i]);  // the last ball first
    EXPECT_FLOAT_EQ(image->color.a, i >= 3 ? 0.5f : 1.0f);
  }
  for (size_t i = 5; i < slots.size(); ++i) EXPECT_FALSE(slots[i]->activeSelf());
}

TEST_F(HudTest, LevelCaptionFollowsTheLevel) {
  startLevel(3);
  EXPECT_EQ(canvas().levelNumberText->getComponent<gf::Text>()->text, "LEVEL 3");
  EXPECT_TRUE(find("LevelNumberText"));
}

TEST_F(HudTest, RetryBeforeTheLevelIsDecidedSendsFailThenStart) {
  startLevel(1);
  size_t before = recordCount();
  ASSERT_TRUE(h.press("GameplayRetryButton"));
  h.advance(0.6);
  EXPECT_EQ(progressionSince(before), (std::vector<std::string>{"fail 1", "start 1"}));
  EXPECT_EQ(manager().currentLevelRetryNumber, 1);
  EXPECT_FALSE(manager().LevelOver);
  EXPECT_TRUE(waitingBall());
}

TEST_F(HudTest, BigRetryAfterALossSendsOnlyStart) {
  auto r = h.play(1, {2.6f, 2.6f, 2.6f}, 30);  // every ball of level 1 misses
  ASSERT_TRUE(r.lost) << r.describe();
  h.advance(0.5);  // the big button opens
  gf::GameObject* big = canvas().RetryButtonBig.get();
  EXPECT_FLOAT_EQ(big->transform().localScale().x, 1.0f);
  EXPECT_FALSE(canvas().RetryButtonSmall->activeSelf());

  size_t before = recordCount();
  ASSERT_TRUE(h.press("GameplayBigRetryButton"));
  h.advance(0.6);
  EXPECT_EQ(progressionSince(before), (std::vector<std::string>{"start 1"}));
  EXPECT_FLOAT_EQ(big->transform().localScale().x, 0.0f);
  EXPECT_TRUE(canvas().RetryButtonSmall->activeSelf());
  EXPECT_FALSE(manager().LevelOver);
  EXPECT_EQ(manager().currentLevelRetryNumber, 1);
}

TEST_F(HudTest, SecondPressDuringThePressAnimationIsIgnored) {
  startLevel(1);
  size_t before = recordCount();
  ASSERT_TRUE(h.press("GameplayRetryButton"));
  ASSERT_TRUE(h.press("GameplayRetryButton"));  // 4 frames later, inside the 0.3 s press
  h.advance(0.6);
  EXPECT_EQ(manager().currentLevelRetryNumber, 1);
  EXPECT_EQ(progressionSince(before), (std::vector<std::string>{"fail 1", "start 1"}));
  // Once the press has run its course the button answers again.
  ASSERT_TRUE(h.press("GameplayRetryButton"));
  h.advance(0.6);
  EXPECT_EQ(manager().currentLevelRetryNumber, 2);
}

TEST_F(HudTest, TouchThatBeginsOnAButtonNeverMovesOrReleasesTheBall) {
  startLevel(1);
  glassfall::BallControl* ball = waitingBall();
  ASSERT_TRUE(ball);
  float x0 = ball->transform()->position().x;

  // Down on the pause button, across the play area, up there: no click, no drag of the ball.
  gf::Vec2 from = h.centreOf(find("GameplayPauseButton"));
  gf::Vec2 to{from.x + 250, from.y - 350};
  gf::ScriptedPointer::down(from);
  h.frames(2);
  for (int i = 1; i <= 10; ++i) {
    gf::ScriptedPointer::move(gf::lerp(from, to, i / 10.0f));
    h.frames(1);
    EXPECT_FALSE(canvas().TouchDetected);
  }
  gf::ScriptedPointer::up(to);
  h.advance(0.6);
  EXPECT_FLOAT_EQ(ball->transform()->position().x, x0);
  EXPECT_FALSE(ball->ballDropped);
  EXPECT_EQ(LevelControl::Instance->ballDropped, 0);
  EXPECT_EQ(gf::Engine::get().time().timeScale, 1.0f);  // the pause button did not click

  // The same gesture begun on the play area takes the ball along and drops it.
  gf::Vec2 start{270, 600};
  gf::ScriptedPointer::down(start);
  h.frames(2);
  EXPECT_TRUE(canvas().TouchDetected);
  for (int i = 1; i <= 8; ++i) {
    gf::ScriptedPointer::move(gf::lerp(start, gf::Vec2{370, 600}, i / 8.0f));
    h.frames(1);
  }
  gf::ScriptedPointer::up({370, 600});
  h.frames(2);
  EXPECT_FALSE(canvas().TouchDetected);
  EXPECT_GT(ball->transform()->position().x, x0 + 0.5f);
  EXPECT_TRUE(ball->ballDropped);
}

TEST_F(HudTest, HintHandPopsInOnceAndFadesAtTheFirstTouch) {
  startLevel(1);
  gf::GameObject* hand = find("GameplayHand");
  ASSERT_TRUE(hand);
  EXPECT_FLOAT_EQ(hand->transform().localScale().x, 1.0f);
  EXPECT_FALSE(hand->getComponent<gf::Image>()->raycastTarget);
  h.tap({270, 500});
  h.advance(0.6);
  EXPECT_FLOAT_EQ(hand->getComponent<gf::Image>()->color.a, 0.0f);
  EXPECT_TRUE(GamePlayPanelControl::Instance->HandPoped);
}

TEST_F(HudTest, PauseStopsGameTimeAndOpensThePausePanelWhenThereIsOne) {
  startLevel(1);
  ASSERT_TRUE(h.press("GameplayPauseButton"));
  h.advance(0.6);  // the press runs on unscaled time
  EXPECT_EQ(gf::Engine::get().time().timeScale, 0.0f);
  if (canvas().pausePanel) {
    EXPECT_TRUE(canvas().pausePanel->activeSelf());
  }
  gf::Engine::get().time().timeScale = 1;
}

TEST_F(HudTest, SkipIsOfferedOnlyWhileTheNextLevelIsLocked) {
  startLevel(1);
  auto* progress = glassfall::Level_json_manager::Instance.get();
  ASSERT_TRUE(progress);
  struct Case {
    int current;
    bool unlockNext;
    bool shown;
  } cases[] = {{1, false, true}, {1, true, false}, {400, false, false}};  // after 400 comes level 1, always open
  for (const Case& c : cases) {
    SCOPED_TRACE("current level " + std::to_string(c.current));
    glassfall::Keys::CurrentLevel.set(c.current);
    if (c.current < 400) progress->SetLevelProgressStatus(c.current + 1, c.unlockNext ? 1 : 0);
    h.frames(1);
    EXPECT_EQ(GamePlayPanelControl::Instance->SkipButton->activeSelf(), c.shown);
  }
}

}  // namespace
}  // namespace hudtest
