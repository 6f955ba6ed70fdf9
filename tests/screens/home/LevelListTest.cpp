// The flat list of every level: one button per level of the game coloured by its state, with its
// best stars; a press acts as a level button does; and the list opens with the current level in
// view, whatever the level and the screen's shape.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "canvas/GameCanvasControl.h"
#include "core/GameFacts.h"
#include "core/LevelProgress.h"
#include "core/Level_json_manager.h"
#include "core/PrefKeys.h"
#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "screens/home/GenerateButton.h"
#include "screens/home/NormalLevelButtonControl.h"
#include "support/GameHarness.h"

namespace gftest {
namespace {

using glassfall::GameCanvasControl;
using glassfall::GenerateButton;
using glassfall::NormalLevelButtonControl;
namespace Keys = glassfall::Keys;

NormalLevelButtonControl* listButton(int level) {
  gf::GameObject* go = gf::GameObject::find("ListLevelButton" + std::to_string(level));
  return go ? go->getComponent<NormalLevelButtonControl>() : nullptr;
}
GenerateButton* list() {
  gf::GameObject* go = gf::GameObject::find("ListButtons");
  return go ? go->getComponent<GenerateButton>() : nullptr;
}

class LevelList : public ::testing::Test {
 protected:
  void SetUp() override {
    GameCanvasControl::Instance->showMessage = [this](const std::string& title, const std::string&,
                                                      const std::string&) { messages.push_back(title); };
  }
  // Home → level selection → the list.
  void openList() {
    ASSERT_TRUE(h.press("LevelSelectButton"));
    h.advance(0.5);
    ASSERT_TRUE(h.press("AllLevelsButton"));
    h.advance(0.5);
    ASSERT_TRUE(GameCanvasControl::Instance->GenerateButtonPanel->activeSelf());
  }
  GameHarness h{540, 960, /*render=*/false};
  std::vector<std::string> messages;
};

TEST_F(LevelList, EveryLevelHasAButtonColouredByItsStateWithItsBestStars) {
  auto* progress = glassfall::Level_json_manager::Instance.get();
  const int best[] = {3, 2, 1, 0, 0};
  for (int level = 1; level <= 5; ++level) {
    progress->SetLevelProgressStatus(level, 1);
    progress->SetLevelStarTaken(level, best[level - 1]);
  }
  Keys::CurrentLevel.set(5);
  openList();
  ASSERT_TRUE(listButton(glassfall::kLevelCount)) << "one button per level of the game";
  EXPECT_FALSE(listButton(glassfall::kLevelCount + 1));

  for (int level = 1; level <= 6; ++level) {
    NormalLevelButtonControl* b = listButton(level);
    ASSERT_TRUE(b) << level;
    EXPECT_EQ(b->leveltext->text, std::to_string(level));
    const bool unlocked = level <= 5;
    EXPECT_EQ(b->buttonImage->color, level == 5 ? b->currentPlayingColor
                                     : unlocked ? b->unlockColor
                                                : b->lockedColor)
        << "level " << level;
    EXPECT_EQ(b->lockIcon->activeSelf(), !unlocked) << "level " << level;
    for (int s = 0; s < 3; ++s) {
      EXPECT_EQ(b->stars[s]->gameObject()->activeSelf(), unlocked) << "level " << level << " star " << s;
      if (unlocked) {
        EXPECT_EQ(b->stars[s]->color, s < best[level - 1] ? b->starCompleteColor : b->StarUncommpleteColor)
            << "level " << level << " star " << s;
      }
    }
  }
}

TEST_F(LevelList, ALockedLevelRefusesAndAnUnlockedOneStartsAndClosesTheSelection) {
  glassfall::Level_json_manager::Instance->SetLevelProgressStatus(2, 1);
  openList();
  ASSERT_TRUE(h.press(listButton(3)->gameObject()));
  h.advance(0.5);
  EXPECT_EQ(messages, std::vector<std::string>{"Locked"});
  EXPECT_EQ(h.engine().scenes().activeSceneIndex(), 0);

  ASSERT_TRUE(h.press(listButton(2)->gameObject()));
  h.advance(0.5);
  EXPECT_EQ(h.engine().scenes().activeSceneIndex(), 2);
  EXPECT_EQ(Keys::CurrentLevel.get(), 2);
  GameCanvasControl* canvas = GameCanvasControl::Instance.get();
  EXPECT_FALSE(canvas->GenerateButtonPanel->activeSelf());
  EXPECT_FALSE(canvas->LevelSetPanel->activeSelf());
  EXPECT_FALSE(canvas->HomePanel->activeSelf());
}

TEST(LevelListScroll, FourButtonsARowFromTopToBottom) {
  struct Case {
    int current;
    float position;
  };
  for (Case c : {Case{-3, 1},
                 {0, 1},
                 {1, 1},
                 {16, 1},
                 {17, 0.984160f},
                 {100, 0.77496f},
                 {388, 0.02184f},
                 {389, 0},
                 {400, 0},
                 {401, 0}})
    EXPECT_NEAR(GenerateButton::scrollPositionFor(c.current), c.position, 1e-5f) << "current level " << c.current;
}

struct Screen {
  int width, height;
  friend void PrintTo(const Screen& s, std::ostream* os) { *os << s.width << "x" << s.height; }
};

class LevelListInView : public ::testing::TestWithParam<Screen> {};

// The list's rule was made for its rows; whatever the current level, its button opens in view on
// a phone's portrait screen (16:9 and taller).
TEST_P(LevelListInView, TheCurrentLevelOpensInView) {
  GameHarness h(GetParam().width, GetParam().height, /*render=*/false);
  GameCanvasControl* canvas = GameCanvasControl::Instance.get();
  canvas->OpenLevelPanel();
  gf::GameObject* panel = canvas->GenerateButtonPanel.get();
  ASSERT_TRUE(panel);
  panel->setActive(true);
  ASSERT_TRUE(list() && list()->levelContent);
  auto* view = static_cast<gf::RectTransform*>(list()->levelContent->transform());
  // The rule scrolls by rows of four, so one opening per row shows whether all four are in view.
  for (int first = 1; first <= glassfall::kLevelCount; first += 4) {
    Keys::CurrentLevel.set(first);
    panel->setActive(false);
    panel->setActive(true);  // the list scrolls every time it opens
    gf::Rect shown = view->worldRect();
    for (int level = first; level < first + 4; ++level) {
      gf::Rect button = static_cast<gf::RectTransform*>(listButton(level)->transform())->worldRect();
      EXPECT_GE(button.y, shown.y - 1) << "level " << level << " is below the view";
      EXPECT_LE(button.y + button.h, shown.y + shown.h + 1) << "level " << level << " is above the view";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, LevelListInView,
                         ::testing::Values(Screen{1080, 1920}, Screen{1080, 2160}, Screen{1080, 2340},
                                           Screen{1440, 3200}),
                         [](const ::testing::TestParamInfo<Screen>& p) {
                           return "Screen" + std::to_string(p.param.width) + "x" + std::to_string(p.param.height);
                         });

}  // namespace
}  // namespace gftest
