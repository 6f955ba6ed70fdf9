// The level selection: set cards from the progress file, coming-soon cards after the shipped
// levels, locked levels refused, and a level button starting its level.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "canvas/GameCanvasControl.h"
#include "core/GameFacts.h"
#include "core/GameManager.h"
#include "core/LevelProgress.h"
#include "core/Level_json_manager.h"
#include "core/PrefKeys.h"
#include "engine/core/Engine.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "scenes/LevelLoader.h"
#include "scenes/Playthrough.h"
#include "screens/complete/LevelCompletePanelControl.h"
#include "screens/home/ButtonControl.h"
#include "screens/home/GenerateSmallButtons.h"
#include "screens/home/LevelSetButtonControl.h"
#include "screens/home/LevelSetPanelControl.h"
#include "screens/hud/GamePlayPanelControl.h"
#include "screens/settings/PausePanelControl.h"
#include "support/GameHarness.h"
#include "support/LevelFixture.h"

namespace gftest {
namespace {

using glassfall::ButtonControl;
using glassfall::GameCanvasControl;
using glassfall::GenerateSmallButtons;
using glassfall::Level_json_manager;
using glassfall::LevelSetButtonControl;
using glassfall::LevelSetPanelControl;
namespace Keys = glassfall::Keys;

struct Message {
  std::string title, text;
};

class LevelSelection : public ::testing::Test {
 protected:
  void SetUp() override {
    canvas()->showMessage = [this](const std::string& title, const std::string& text, const std::string&) {
      messages.push_back({title, text});
    };
  }
  GameCanvasControl* canvas() { return GameCanvasControl::Instance.get(); }
  Level_json_manager* progress() { return Level_json_manager::Instance.get(); }

  // Home → level selection → the set's panel.
  void openSet(int set) {
    ASSERT_TRUE(h.press("LevelSelectButton"));
    h.advance(0.5);
    ASSERT_TRUE(h.press("LevelSetButton" + std::to_string(set)));
    h.advance(0.5);
    ASSERT_TRUE(canvas()->LevelPanel->activeSelf());
  }
  template <class T>
  T* control(const std::string& name) {
    gf::GameObject* go = gf::GameObject::find(name);
    return go ? go->getComponent<T>() : nullptr;
  }
  // The progress file rewritten on disk and read again, as at a launch.
  void writeProgress(const std::vector<std::pair<int, int>>& statusAndStars) {
    glassfall::MainObjectData data;
    for (size_t i = 0; i < statusAndStars.size(); ++i)
      data.Level_Info.push_back({"L" + std::to_string(i + 1), statusAndStars[i].first, statusAndStars[i].second});
    std::ofstream(h.dataDir() / glassfall::LevelProgress::kFileName) << glassfall::LevelProgress::serialise(data);
    progress()->CreateLevelInfoJson();
  }
  int analyticsStarts(int level) {
    int n = 0;
    for (const auto& r : h.analytics("game-analytics"))
      if (r.value("status", "") == "start" && r["parts"][1] == std::to_string(level)) ++n;
    return n;
  }

  GameHarness h{540, 960};  // a quarter of the pixels: the layout scales, the software renderer is quicker
  std::vector<Message> messages;
};

TEST_F(LevelSelection, SetCardAndSetPanelShowTheStarsOfTheProgressFile) {
  writeProgress({{1, 3}, {1, 2}, {1, 1}, {1, 0}});
  ASSERT_TRUE(h.press("LevelSelectButton"));
  h.advance(0.5);
  auto* card = control<LevelSetButtonControl>("LevelSetButton0");
  ASSERT_TRUE(card);
  EXPECT_FALSE(card->LevelSetLock);
  EXPECT_EQ(card->levelRangeText->text, "1 - 10");
  EXPECT_EQ(card->starCollectedText->text, "6/30");
  EXPECT_FALSE(card->Lock->activeSelf());

  ASSERT_TRUE(h.press("LevelSetButton0"));
  h.advance(0.5);
  auto* panel = control<GenerateSmallButtons>("SmallButtons");
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel->levelRangeText->text, "LEVEL 1 - 10");
  EXPECT_EQ(panel->levelPassedText->text, "3/10");
  EXPECT_EQ(panel->StarCollectedText->text, "6/30");
  EXPECT_FLOAT_EQ(panel->FillImage->fillAmount, 0.3f);

  // Best stars 3, 2, 1, 0 and a locked level: the lit stars and the locks.
  const int lit[] = {3, 2, 1, 0, 0};
  for (int level = 1; level <= 5; ++level) {
    auto* button = control<ButtonControl>("LevelButton" + std::to_string(level));
    ASSERT_TRUE(button) << level;
    for (int s = 0; s < 3; ++s)
      EXPECT_EQ(button->stars[s]->color, s < lit[level - 1] ? button->starCompleteColor : button->StarUncommpleteColor)
          << "level " << level << " star " << s;
    EXPECT_EQ(button->LockImage->activeSelf(), level == 5) << level;
  }
}

TEST(LevelSetCards, ShippedSetsThenComingSoonUpToTheGamesForty) {
  struct Case {
    int shipped, cards;
  };
  for (Case c : {Case{1, 8}, {5, 8}, {6, 8}, {7, 10}, {20, 22}, {37, 40}, {38, 40}, {39, 40}, {40, 40}})
    EXPECT_EQ(LevelSetPanelControl::cardCount(c.shipped, 40), c.cards) << c.shipped << " sets shipped";
}

// A game whose levels stop part way through set 2 (levels 21..25), so sets 3 on are to come.
class LevelSelectionPartly : public ::testing::Test {
 protected:
  LevelFixture levels{25};
  GameHarness h{540, 960};
};

TEST_F(LevelSelectionPartly, SetsWithoutLevelFilesAreComingSoonAndNeverOpen) {
  std::vector<Message> messages;
  GameCanvasControl::Instance->showMessage = [&](const std::string& title, const std::string& text,
                                                 const std::string&) {
    messages.push_back({title, text});
  };
  ASSERT_TRUE(h.press("LevelSelectButton"));
  h.advance(0.5);
  auto* partial = gf::GameObject::find("LevelSetButton2")->getComponent<LevelSetButtonControl>();
  EXPECT_FALSE(partial->comingSoon) << "a set with some of its levels is a set";
  auto* card = gf::GameObject::find("LevelSetButton3")->getComponent<LevelSetButtonControl>();
  EXPECT_TRUE(card->comingSoon);
  EXPECT_TRUE(card->comingSoonText->gameObject()->activeSelf());
  EXPECT_FALSE(card->levelRangeText->gameObject()->activeSelf());
  EXPECT_FALSE(card->starCollectedText->gameObject()->activeSelf());

  card->OnLevelSetButtonPressed();
  h.advance(0.5);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].title, "Coming soon");
  EXPECT_EQ(messages[0].text, "More levels are on the way! Stay tuned.");
  EXPECT_FALSE(GameCanvasControl::Instance->LevelPanel->activeSelf());
}

// All 400 levels: forty sets, none to come, each card's picture read once it scrolls into view.
class LevelSelectionWhole : public ::testing::Test {
 protected:
  LevelFixture levels{glassfall::kLevelCount};
  GameHarness h{540, 960};
};

TEST_F(LevelSelectionWhole, FortySetsAndEachPictureIsReadWhenItsCardComesIntoView) {
  ASSERT_TRUE(h.press("LevelSelectButton"));
  h.advance(0.5);
  auto card = [](int set) {
    gf::GameObject* go = gf::GameObject::find("LevelSetButton" + std::to_string(set));
    return go ? go->getComponent<LevelSetButtonControl>() : nullptr;
  };
  for (int set = 0; set < 40; ++set) {
    ASSERT_TRUE(card(set)) << set;
    EXPECT_FALSE(card(set)->comingSoon) << set;
  }
  EXPECT_FALSE(card(40)) << "no card past the game's last set";
  EXPECT_EQ(card(39)->levelRangeText->text, "391 - 400");
  EXPECT_TRUE(card(0)->ImageLoaded);
  EXPECT_FALSE(card(39)->ImageLoaded) << "far below the view, not read yet";

  auto* scroll = card(39)->gameObject()->parentObject()->parentObject()->getComponent<gf::ScrollRect>();
  ASSERT_TRUE(scroll);
  scroll->setVerticalNormalizedPosition(0);
  h.frames(2);
  EXPECT_TRUE(card(39)->ImageLoaded);
  EXPECT_FALSE(card(20)->ImageLoaded) << "scrolled past, never in view";
}

TEST_F(LevelSelection, LockedLevelButtonRefusesAndLoadsNothing) {
  openSet(0);
  ASSERT_EQ(progress()->GetLevelProgressStatus(2), 0);
  ASSERT_TRUE(h.press("LevelButton2"));
  h.advance(0.5);
  EXPECT_EQ(h.engine().scenes().activeSceneIndex(), 0);
  EXPECT_EQ(Keys::CurrentLevel.get(), 1);
  EXPECT_EQ(analyticsStarts(2), 0);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].title, "Locked");
  EXPECT_EQ(messages[0].text, "Complete previous level to unlock.");
  EXPECT_TRUE(canvas()->LevelPanel->activeSelf());
}

TEST_F(LevelSelection, LevelButtonStartsItsLevelAndClosesTheSelection) {
  ASSERT_GE(glassfall::LevelLoader::levelCount(), 3);
  progress()->SetLevelProgressStatus(2, 1);
  progress()->SetLevelProgressStatus(3, 1);
  glassfall::GameManager::Instance->currentLevelRetryNumber = 4;
  openSet(0);
  ASSERT_TRUE(h.press("LevelButton3"));
  h.advance(0.5);
  EXPECT_EQ(h.engine().scenes().activeSceneIndex(), 3);
  EXPECT_EQ(Keys::CurrentLevel.get(), 3);
  EXPECT_EQ(glassfall::GameManager::Instance->currentLevelRetryNumber, 0);
  EXPECT_EQ(analyticsStarts(3), 1);
  EXPECT_TRUE(messages.empty());
  EXPECT_FALSE(canvas()->LevelPanel->activeSelf());
  EXPECT_FALSE(canvas()->LevelSetPanel->activeSelf());
  EXPECT_FALSE(canvas()->HomePanel->activeSelf());
}

TEST_F(LevelSelection, SetPanelScrollsTheCurrentLevelIntoView) {
  struct Case {
    int offset;
    float position;
  };
  for (Case c : {Case{0, 1},
                 {1, 1},
                 {2, 0.8214f},
                 {3, 0.8214f},
                 {4, 0.5449f},
                 {5, 0.5449f},
                 {6, 0.2684f},
                 {7, 0.2684f},
                 {8, 0},
                 {9, 0}})
    EXPECT_NEAR(GenerateSmallButtons::scrollPositionFor(c.offset), c.position, 1e-4f) << c.offset;

  Keys::CurrentLevel.set(7);
  openSet(0);
  auto* panel = control<GenerateSmallButtons>("SmallButtons");
  ASSERT_TRUE(panel && panel->levelContent);
  EXPECT_NEAR(panel->levelContent->verticalNormalizedPosition(), 0.2684f, 0.01f);
}

TEST_F(LevelSelection, SetCardShowsTheBuiltPictureOfItsLevels) {
  ASSERT_TRUE(h.press("LevelSelectButton"));
  h.advance(0.5);
  auto* card = control<LevelSetButtonControl>("LevelSetButton0");
  ASSERT_TRUE(card && card->ScreenShot);
  const gf::Sprite* picture = card->ScreenShot->resolvedSprite(&gf::RenderSystem::instance()->renderer());
  ASSERT_TRUE(picture) << "LevelSS/L0.png is rendered by the build";
  EXPECT_GT(picture->w, picture->h) << "five level pictures across, two down";
}

// The level selection opens over the screens that offer it, and takes the touches there.
struct OpenedFrom {
  const char* name;
  std::function<void(GameHarness&)> open;
  friend void PrintTo(const OpenedFrom& c, std::ostream* os) { *os << c.name; }
};

class LevelSelectionOver : public ::testing::TestWithParam<OpenedFrom> {};

TEST_P(LevelSelectionOver, ItIsOnTopAndStartsTheLevelPressed) {
  GameHarness h{540, 960, /*render=*/false};
  glassfall::Level_json_manager::Instance->SetLevelProgressStatus(2, 1);
  GetParam().open(h);
  ASSERT_TRUE(GameCanvasControl::Instance->LevelSetPanel->activeSelf());
  ASSERT_TRUE(h.press("LevelSetButton0")) << "the set card is on screen";
  h.advance(0.5);
  ASSERT_TRUE(GameCanvasControl::Instance->LevelPanel->activeSelf()) << "the press reached the card";
  ASSERT_TRUE(h.press("LevelButton2"));
  h.advance(0.5);
  EXPECT_EQ(h.engine().scenes().activeSceneIndex(), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, LevelSelectionOver,
    ::testing::Values(OpenedFrom{"LevelComplete",
                                 [](GameHarness& h) {
                                   ASSERT_TRUE(glassfall::Playthrough::run(1).allWon());
                                   glassfall::LevelCompletePanelControl::Instance->OnLevelButtonPressed();
                                   h.advance(0.8);
                                 }},
                      OpenedFrom{"Pause",
                                 [](GameHarness& h) {
                                   h.play(1, {}, 0.5);
                                   glassfall::GamePlayPanelControl::Instance->OnPauseButtonPressed();
                                   h.advance(1);
                                   glassfall::PausePanelControl::Instance->OnLevelButtonPressed();
                                   h.advance(0.8);
                                 }}),
    [](const ::testing::TestParamInfo<OpenedFrom>& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace gftest
