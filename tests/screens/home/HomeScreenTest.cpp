// The home screen's Play and its lock, and the bonus-spin fallback without a wheel.
#include <gtest/gtest.h>

#include "canvas/GameCanvasControl.h"
#include "core/PrefKeys.h"
#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "screens/home/HomePanelControl.h"
#include "support/GameHarness.h"

namespace gftest {
namespace {

using glassfall::GameCanvasControl;
using glassfall::HomePanelControl;
namespace Keys = glassfall::Keys;

// A stored level number and the level that Play must start from it.
struct PlayCase {
  int stored;
  int expectedLevel;
};

class HomePlay : public ::testing::TestWithParam<PlayCase> {};

TEST_P(HomePlay, PlayLoadsTheStoredLevelAndShowsTheGame) {
  GameHarness h{540, 960, /*render=*/false};  // the layout, not the drawing
  // The level is stored before the press, since the press is what reads it.
  Keys::CurrentLevel.set(GetParam().stored);
  ASSERT_TRUE(h.press("PlayButton"));
  h.advance(1.0);
  EXPECT_EQ(h.engine().scenes().activeSceneIndex(), GetParam().expectedLevel);
  // The store has to be corrected too, not just the scene: after 401 it holds 1.
  EXPECT_EQ(Keys::CurrentLevel.get(), GetParam().expectedLevel);
  GameCanvasControl* canvas = GameCanvasControl::Instance.get();
  ASSERT_TRUE(canvas);
  EXPECT_FALSE(canvas->FromPlayButton) << "cleared by the scene load";
  EXPECT_FALSE(canvas->HomePanel->activeSelf());
  // The game panel is optional here; the check applies when the canvas has one.
  if (canvas->GamePanel) {
    EXPECT_TRUE(canvas->GamePanel->activeSelf());
  }
}

// A stored level outside 0..400 (a damaged or hand-edited store) reads as none: Play starts level 1.
INSTANTIATE_TEST_SUITE_P(StoredLevels, HomePlay,
                         ::testing::Values(PlayCase{0, 1}, PlayCase{2, 2}, PlayCase{401, 1}, PlayCase{5000, 1},
                                           PlayCase{-3, 1}),
                         [](const auto& p) {
                           // Test names may not contain a minus sign, so -3 becomes Minus3.
                           const int n = p.param.stored;
                           return (n < 0 ? "Minus" + std::to_string(-n) : "Stored" + std::to_string(n));
                         });

TEST(HomeLock, LockedButtonsIgnorePressesUntilTheLockClears) {
  GameHarness h{540, 960, /*render=*/false};  // the layout, not the drawing
  HomePanelControl* home = HomePanelControl::Instance.get();
  ASSERT_TRUE(home);
  home->HomeButtonsLocked = true;
  // The press itself succeeds, as the button is there to be hit; it is the handler that must do
  // nothing with it.
  ASSERT_TRUE(h.press("PlayButton"));
  EXPECT_FALSE(gf::Tweens::isTweening(&home->PlayButton->transform())) << "no press animation while locked";
  // A full second gives a delayed scene load time to show itself.
  h.advance(1.0);
  EXPECT_EQ(h.engine().scenes().activeSceneIndex(), 0);

  // Clearing the flag is enough; the home screen is not reopened in between.
  home->HomeButtonsLocked = false;
  ASSERT_TRUE(h.press("LevelSelectButton"));
  h.advance(0.5);
  EXPECT_TRUE(GameCanvasControl::Instance->LevelSetPanel->activeSelf());
}

// The lock is normally released by the wheel panel. Without that panel, opening the wheel has to
// release it, or the home buttons would stay dead.
TEST(HomeLock, BonusSpinWithoutAWheelPanelDoesNotLeaveTheButtonsLocked) {
  GameHarness h{540, 960, /*render=*/false};  // the layout, not the drawing
  HomePanelControl* home = HomePanelControl::Instance.get();
  GameCanvasControl* canvas = GameCanvasControl::Instance.get();
  // Both hooks are checked because the lock is called directly below.
  ASSERT_TRUE(home && canvas && canvas->lockHomeButtons && canvas->openBonusWheel);
  if (home->FortuneWheelPanel) GTEST_SKIP() << "a wheel panel clears the lock itself";
  canvas->lockHomeButtons();
  // Checked in between, so that the final false is known to be a release and not a lock that was
  // never set.
  EXPECT_TRUE(home->HomeButtonsLocked);
  canvas->ActivateHomePanelWheel();
  EXPECT_FALSE(home->HomeButtonsLocked);
}

}  // namespace
}  // namespace gftest
