// Escape on the desktop: it pauses a running level, closes the top-most open panel or pop-up as
// that panel's own way back would, and goes back through the level selection.
#include "SettingsFixture.h"
#include "canvas/EscapeKeyControl.h"
#include "core/PrefKeys.h"
#include "services/popup/AndriodPopUpPanel.h"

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

#include "engine/ui/EventSystem.h"
#include "engine/ui/KeyScope.h"

namespace settingstest {
namespace {

// Every panel of the canvas that takes the pointer from the screen under it (a touch on the
// middle of the screen lands in it) takes the keys as well: opened over a running level, it owns
// them and the level hears none.
TEST_F(SettingsTest, EveryPanelThatCoversTheLevelOwnsTheKeys) {
  h.play(1, {}, 0.8);
  gf::EventSystem* events = gf::EventSystem::instance();
  ASSERT_TRUE(events);
  ASSERT_TRUE(events->worldHasKeys()) << "the running level steers with the keys";
  gf::Transform& root = *canvas().transform();
  gf::Vec2 middle{engine().screenWidth() / 2.0f, engine().screenHeight() / 2.0f};
  int covering = 0;
  for (size_t i = 0; i < root.childCount(); ++i) {
    gf::GameObject* panel = root.child(i)->gameObject();
    if (panel->activeSelf()) continue;
    panel->setActive(true);
    h.frames(2);
    gf::GameObject* hit = events->raycast(middle);
    if (hit && hit->transform().isChildOf(&panel->transform())) {
      ++covering;
      gf::KeyScope* owner = events->keyOwner();
      EXPECT_TRUE(owner && owner->transform()->isChildOf(&panel->transform()))
          << panel->name << " takes the pointer but the keys go to "
          << (owner ? owner->gameObject()->name : std::string("the level"));
      EXPECT_FALSE(events->worldHasKeys()) << panel->name;
    }
    if (panel) panel->setActive(false);
    h.frames(2);
  }
  EXPECT_GE(covering, 10) << "the store, the wheel, the card, the pop-up, the lists, ...";
  EXPECT_EQ(engine().scenes().activeSceneIndex(), 1);
}

}  // namespace
}  // namespace settingstest
