// The pause panel in the running game: game time stops while the panel and its presses still
// animate, every way out restores time scale 1, and the switches it changes outlive the level.
#include "SettingsFixture.h"
#include "core/LevelControl.h"
#include "core/PrefKeys.h"
#include "engine/scene/Scene.h"
#include "pieces/BallControl.h"

namespace settingstest {
namespace {

using glassfall::PausePanelControl;
namespace Keys = glassfall::Keys;

TEST_F(SettingsTest, PauseFreezesGameTimeWhileThePanelAndItsPressesAnimate) {
  pauseLevel();
  EXPECT_FLOAT_EQ(pausePanel()->transform().localScale().x, 1.0f);  // scaled in on unscaled time

  double gameTime = engine().time().time;
  auto* ball = gf::GameObject::findObjectOfType<glassfall::BallControl>();
  ASSERT_NE(ball, nullptr);
  gf::Vec3 ballAt = ball->transform()->position();

  // A press while paused still runs its animation and then acts.
  gf::GameObject* music = find("PauseMusicButton");
  ASSERT_TRUE(h.press(music));
  h.advance(0.05);
  EXPECT_LT(music->transform().localScale().x, 1.0f);  // squeezed mid-press
  h.advance(kPress);
  EXPECT_FLOAT_EQ(music->transform().localScale().x, 1.0f);
  EXPECT_EQ(Keys::Music.get(), 1);

  h.advance(2.0);
  EXPECT_DOUBLE_EQ(engine().time().time, gameTime);
  EXPECT_EQ(ball->transform()->position().y, ballAt.y);
  EXPECT_EQ(timeScale(), 0.0f);
}

TEST_F(SettingsTest, CloseAndContinueBothEndThePauseWithTheSameShrink) {
  for (const char* button : {"PauseCloseButton", "PauseContinueButton"}) {
    SCOPED_TRACE(button);
    pauseLevel();
    tapButton(button, 0.3);  // the press itself
    h.advance(PausePanelControl::kCloseSeconds * 0.75);
    ASSERT_TRUE(showing(pausePanel()));  // still shrinking, still paused
    float late = pausePanel()->transform().localScale().x;
    EXPECT_GT(late, 0.0f);
    EXPECT_LT(late, 1.0f);
    EXPECT_EQ(timeScale(), 0.0f);
    h.advance(PausePanelControl::kCloseSeconds * 0.5);
    EXPECT_FALSE(showing(pausePanel()));
    EXPECT_FLOAT_EQ(pausePanel()->transform().localScale().x, 0.0f);
    EXPECT_EQ(timeScale(), 1.0f);
  }
}

TEST_F(SettingsTest, HomeUnpausesBeforeTheSceneChangesAndLandsOnTheHomeScreen) {
  pauseLevel();
  float scaleWhenLevelWent = -1;
  auto token = engine().scenes().sceneUnloaded.subscribe([&](gf::Scene&) { scaleWhenLevelWent = timeScale(); });
  tapButton("PauseHomeButton", 0.6);
  EXPECT_EQ(scaleWhenLevelWent, 1.0f);
  EXPECT_EQ(engine().scenes().activeSceneIndex(), 0);
  EXPECT_TRUE(showing(canvas().HomePanel.get()));
  EXPECT_FALSE(showing(canvas().GamePanel.get()));
  EXPECT_FALSE(showing(pausePanel()));
  EXPECT_FLOAT_EQ(pausePanel()->transform().localScale().x, 0.0f);
}

TEST_F(SettingsTest, LevelsOpensTheLevelSelectionOverThePausedLevel) {
  pauseLevel();
  tapButton("PauseLevelButton");
  gf::GameObject* sets = canvas().LevelSetPanel.get();
  ASSERT_TRUE(showing(sets));
  EXPECT_TRUE(showing(pausePanel()));
  EXPECT_EQ(timeScale(), 0.0f);
  // Drawn above the pause panel, so the player sees it.
  const auto& order = pausePanel()->transform().parent()->children();
  auto at = [&](gf::GameObject* go) { return std::find(order.begin(), order.end(), &go->transform()) - order.begin(); };
  EXPECT_GT(at(sets), at(pausePanel()));
  EXPECT_GT(at(canvas().LevelPanel.get()), at(pausePanel()));
}

TEST_F(SettingsTest, MusicSwitchedOffWhilePausedStaysOffInTheNextLevelAndAtHome) {
  pauseLevel();
  audio().TurfOffMusic(true);  // music on, as on a fresh install
  ASSERT_TRUE(musicPlaying());
  tapButton("PauseMusicButton");
  EXPECT_EQ(Keys::Music.get(), 1);
  EXPECT_FLOAT_EQ(iconAlpha("PauseMusicButton"), glassfall::AudioSwitches::kOffAlpha);
  EXPECT_FALSE(musicPlaying());

  tapButton("PauseContinueButton", 1.0);
  h.play(2, {}, 0.8);
  EXPECT_FALSE(musicPlaying());
  tapButton("GameplayPauseButton", 1.0);
  EXPECT_FLOAT_EQ(iconAlpha("PauseMusicButton"), glassfall::AudioSwitches::kOffAlpha);  // shown as off again
  tapButton("PauseHomeButton", 0.6);
  EXPECT_FALSE(musicPlaying());
  EXPECT_EQ(Keys::Music.get(), 1);
}

}  // namespace
}  // namespace settingstest
