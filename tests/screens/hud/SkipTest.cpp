// Skipping a level from the gameplay panel: paid with a token, or (with none left) by an advert,
// which is never ready here, so the "No Internet" message shows; and the hint hand that points
// at the skip button from the second retry on.
#include <tuple>

#include "HudFixture.h"
#include "core/PrefKeys.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "pieces/WineGlassHeadControl.h"
#include "platform/DeviceInfo.h"
#include "screens/hud/GamePlayPanelControl.h"
#include "screens/hud/SkipButtonControl.h"
#include "services/AdController.h"

namespace hudtest {
namespace {

using glassfall::Keys::Skip;

struct Message {
  std::string title, body, action;
};

class SkipTest : public HudTest {
 protected:
  // Records every message box the canvas is asked for, and still lets it open.
  void listenForMessages() {
    auto previous = canvas().showMessage;
    canvas().showMessage = [this, previous](const std::string& t, const std::string& m, const std::string& a) {
      messages.push_back({t, m, a});
      if (previous) previous(t, m, a);
    };
  }
  gf::GameObject* skipButton() { return glassfall::GamePlayPanelControl::Instance->SkipButton.get(); }
  glassfall::SkipButtonControl* face() { return skipButton()->getComponent<glassfall::SkipButtonControl>(); }

  std::vector<Message> messages;
};

TEST_F(SkipTest, ButtonFaceShowsTheTokenCountOrTheAdvertIcon) {
  for (int tokens : {0, 1, 7}) {
    SCOPED_TRACE("tokens " + std::to_string(tokens));
    Skip.set(tokens);
    startLevel(1);
    auto* f = face();
    EXPECT_EQ(f->videoImage->activeSelf(), tokens == 0);
    EXPECT_EQ(f->SkipCurrencyImage->activeSelf(), tokens != 0);
    if (tokens != 0) {
      EXPECT_EQ(f->SkipCurrencyImage->transform().child(0)->gameObject()->getComponent<gf::Text>()->text,
                std::to_string(tokens));
    }
    canvas().ShowHomePanel();
    h.frames(1);
  }
}

TEST_F(SkipTest, WithATokenTheLevelEndsSkippedAtOnce) {
  ASSERT_EQ(Skip.get(), 1);  // a new player's token
  startLevel(1);
  listenForMessages();
  ASSERT_TRUE(h.press("GameplaySkipButton"));
  h.advance(0.35);  // the press, then the skip
  EXPECT_EQ(Skip.get(), 0);
  EXPECT_TRUE(manager().LevelOver);
  EXPECT_FALSE(manager().permitDrop);
  EXPECT_EQ(canvas().currentStarCount, 0);
  EXPECT_FALSE(canvas().GamePanel->activeSelf());
  if (canvas().LevelCompletePanel) {
    EXPECT_TRUE(canvas().LevelCompletePanel->activeSelf());
  }
  EXPECT_TRUE(messages.empty());
}

TEST_F(SkipTest, WithoutTokensNoAdvertIsReadySoTheMessageShowsAndPlayGoesOn) {
  glassfall::DeviceInfo::setOffline(true);  // the first advert's load fails
  Skip.set(0);
  startLevel(1);
  listenForMessages();
  glassfall::AdController::RewardType.clear();
  ASSERT_TRUE(h.press("GameplaySkipButton"));
  h.advance(0.6);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].title, "No Internet");
  EXPECT_EQ(messages[0].body, "We're having trouble connecting to the internet. Please try again later.");
  EXPECT_EQ(messages[0].action, "Ok");
  EXPECT_EQ(Skip.get(), 0);
  EXPECT_TRUE(glassfall::AdController::RewardType.empty());
  EXPECT_FALSE(manager().LevelOver);
  EXPECT_TRUE(manager().permitDrop);
  EXPECT_TRUE(canvas().GamePanel->activeSelf());
  EXPECT_TRUE(waitingBall());
}

TEST_F(SkipTest, ALevelWonWhileThePressAnimatesKeepsItsWinAndTheToken) {
  startLevel(1);
  ASSERT_EQ(Skip.get(), 1);
  ASSERT_TRUE(h.press("GameplaySkipButton"));
  // Every glass breaks before the press has run its course.
  for (gf::GameObject* glass : gf::GameObject::findGameObjectsWithTag("WineGlass"))
    glass->transform().child(0)->gameObject()->getComponent<glassfall::WineGlassHeadControl>()->taken = true;
  manager().checkNextLevel();
  ASSERT_EQ(canvas().currentStarCount, 3);
  h.advance(0.35);
  EXPECT_EQ(Skip.get(), 1);
  EXPECT_EQ(canvas().currentStarCount, 3);
}

// Retries from the gameplay panel count up; the hand points at the skip button from the second
// retry of the same level on.
class SkipHintHand : public SkipTest {
 protected:
  void retry() {
    ASSERT_TRUE(h.press("GameplayRetryButton"));
    h.advance(0.35);  // the press, the reload
  }
  gf::GameObject* hand() { return face()->HandImage.get(); }
};

TEST_F(SkipHintHand, ShowsFromTheSecondRetryAndWaitsForATouchAndThreeSeconds) {
  startLevel(1);
  retry();
  h.advance(0.5);
  EXPECT_EQ(manager().currentLevelRetryNumber, 1);
  EXPECT_FALSE(hand()->activeSelf());

  retry();
  ASSERT_EQ(manager().currentLevelRetryNumber, 2);
  EXPECT_TRUE(manager().skipHandShown);
  h.advance(0.3);
  EXPECT_TRUE(hand()->activeSelf());
  EXPECT_TRUE(gf::Tweens::isTweening("HandAnimation"));

  // No touch: it keeps bobbing well past three seconds, at most 10 units above its home.
  float home = face()->handPosition.y, highest = home;
  for (int i = 0; i < 300; ++i) {
    h.frames(1);
    highest = std::max(highest, hand()->transform().localPosition().y);
  }
  EXPECT_TRUE(hand()->activeSelf());
  EXPECT_GT(highest, home + 5);
  EXPECT_LE(highest, home + 10.01f);

  // A touch on the play area, with three seconds gone: it fades and goes home.
  h.tap({270, 500});
  h.advance(0.5);
  EXPECT_FALSE(hand()->activeSelf());
  EXPECT_FLOAT_EQ(hand()->transform().localPosition().y, home);
  EXPECT_FLOAT_EQ(hand()->getComponent<gf::Image>()->color.a, 1.0f);

  // The third retry brings it back.
  retry();
  h.advance(0.3);
  EXPECT_TRUE(hand()->activeSelf());
}

TEST_F(SkipHintHand, ATouchAtOnceStillLeavesItUpForThreeSeconds) {
  startLevel(1);
  retry();
  retry();
  h.tap({270, 500});  // touched at once, then still
  h.advance(2.4);
  EXPECT_TRUE(hand()->activeSelf());
  h.advance(1.0);
  EXPECT_FALSE(hand()->activeSelf());
}

TEST_F(SkipHintHand, ALevelStartedAfreshHidesIt) {
  startLevel(1);
  retry();
  retry();
  h.advance(0.3);
  ASSERT_TRUE(hand()->activeSelf());
  startLevel(2);  // from level selection: the retry count goes back to 0
  h.advance(0.4);
  EXPECT_FALSE(hand()->activeSelf());
}

}  // namespace
}  // namespace hudtest
