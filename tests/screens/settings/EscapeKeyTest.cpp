// Escape on the desktop: it pauses a running level, closes the top-most open panel or pop-up as
// that panel's own way back would, and goes back through the level selection.
#include "core/PrefKeys.h"
#include "screens/settings/EscapeKeyControl.h"
#include "services/popup/AndriodPopUpPanel.h"
#include "SettingsFixture.h"

namespace settingstest {
namespace {

namespace Keys = glassfall::Keys;

TEST_F(SettingsTest, EscapePausesARunningLevelAndEscapeAgainContinues) {
  h.play(1, {}, 0.8);
  escape();
  EXPECT_TRUE(showing(pausePanel()));
  EXPECT_EQ(timeScale(), 0.0f);
  escape();
  EXPECT_FALSE(showing(pausePanel()));
  EXPECT_EQ(timeScale(), 1.0f);
}

TEST_F(SettingsTest, EscapeClosesTheTopMostPanelFirst) {
  pauseLevel();
  tapButton("PauseLevelButton");
  ASSERT_TRUE(showing(canvas().LevelSetPanel.get()));
  canvas().Show_iOS_Native_Dialouge("Locked", "Complete previous level to unlock.", "Ok", false);
  h.advance(0.5);

  escape(kPress);  // the pop-up
  EXPECT_FALSE(showing(canvas().AndriodPopUp.get()));
  EXPECT_TRUE(showing(canvas().LevelSetPanel.get()));
  escape(kPress);  // the level selection, back to the paused level
  EXPECT_FALSE(showing(canvas().LevelSetPanel.get()));
  EXPECT_TRUE(showing(pausePanel()));
  EXPECT_EQ(timeScale(), 0.0f);
  escape();  // the pause
  EXPECT_FALSE(showing(pausePanel()));
  EXPECT_EQ(timeScale(), 1.0f);
}

TEST_F(SettingsTest, EscapeOnTheHomeScreenClosesSettingsAndTheLevelSelection) {
  openSettings();
  escape(kPress);
  EXPECT_FALSE(showing(find("SettingsPanel")));

  canvas().OpenLevelPanel();
  h.advance(0.3);
  canvas().LevelSetPanel->setActive(false);
  canvas().LevelPanel->setActive(true);  // one set's levels
  escape(kPress);
  EXPECT_FALSE(showing(canvas().LevelPanel.get()));
  EXPECT_TRUE(showing(canvas().LevelSetPanel.get()));
  escape(kPress);
  EXPECT_FALSE(showing(canvas().LevelSetPanel.get()));
  EXPECT_TRUE(showing(canvas().HomePanel.get()));

  // Nothing left to close: the question whether to quit; Escape again stays.
  escape(kPress);
  EXPECT_TRUE(showing(find("QuitPanel")));
  escape(kPress);
  EXPECT_FALSE(showing(find("QuitPanel")));
  EXPECT_TRUE(showing(canvas().HomePanel.get()));
  EXPECT_FALSE(engine().quitRequested());
}

TEST_F(SettingsTest, EscapeOnTheReviewPromptPutsTheAnswerOff) {
  canvas().OpenReviewPanel();
  h.advance(0.5);
  escape(kPress);
  EXPECT_FALSE(showing(canvas().AndriodPopUp.get()));
  EXPECT_EQ(Keys::AndroiodReviewGiven.get(), 0);
  EXPECT_FALSE(Keys::AndroiodReviewGiven.exists());
}

}  // namespace
}  // namespace settingstest
