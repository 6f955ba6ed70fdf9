// The scratch card: one pair of equal prizes among six cells, the reveal at 65 % rubbed and not
// before, the prize stored, the second card locked until an advert pays, and the panel closing
// after it.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "core/AudioManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "rewards/RewardsFixture.h"
#include "rewards/ScratchCardManager.h"
#include "rewards/ScratchCardPanelControl.h"

using namespace glassfall;

namespace {

using Card = ScratchCardPanelControl;

// Drives the scratch card through the live panel and checks what is drawn, what is paid and when
// the card accepts a finger. A test first opens the panel with show(), because the helpers reach
// everything through Card::Instance and dereference it unchecked. Strokes go through the scripted
// pointer over the cover's world rectangle, so progress has to come from input handling, and
// h.frames() or h.advance() then lets the card react. Results are read back from the card's own
// state and from the stored coin and skip balances.
class ScratchCardTest : public gftest::RewardsTest {
 protected:
  Card* card() const { return Card::Instance.get(); }
  ScratchCardManager* cover() const { return card()->SCM.get(); }

  // What cell i shows: its amount, with "c" for a coin and "s" for a skip token.
  std::string cell(int i) const {
    // Relies on the order of a cell's children: 0 holds the amount text, 1 the coin icon, 2 the
    // skip icon. Reordering them in the panel breaks every comparison of cells.
    gf::Transform& c = *card()->ScratchCard->transform().child(size_t(i));
    std::string amount = c.child(0)->gameObject()->getComponent<gf::Text>()->text;
    return amount + (c.child(1)->gameObject()->activeSelf() ? "c" : "") +
           (c.child(2)->gameObject()->activeSelf() ? "s" : "");
  }
  // Writes the drawn prize in the same form as cell(), so the two strings can be compared
  // directly.
  std::string prizeShown() const {
    int p = card()->prizeIndex;
    return Card::isSkipPrize(p) ? std::to_string(Card::prizeSkip[size_t(p)]) + "s"
                                : std::to_string(Card::prizeMoney[size_t(p)]) + "c";
  }

  // A finger rubbing the cover row by row with the real pointer, until `until` says stop.
  template <class Stop>
  void rub(Stop until) {
    auto* rect = dynamic_cast<gf::RectTransform*>(&card()->ScratchSurface->transform());
    gf::Rect r = rect->worldRect();
    // The stop condition is asked before each row, so a row once begun is rubbed to its end. The
    // rows run through the middles of 12 equal bands: a cover 240 high is rubbed at 10, 30 and so
    // on up to 230.
    for (int row = 0; row < 12 && !until(); ++row) {
      float y = r.y + r.h * (row + 0.5f) / 12;
      h.drag({r.x + 2, y}, {r.x + r.w - 2, y}, 6);
    }
  }
  void rubAll() {
    rub([] { return false; });
  }
};

TEST_F(ScratchCardTest, EveryCardHoldsExactlyOnePairOneInEachRow) {
  show("ScratchCardPanel");
  // The draw is random, so it is repeated on the open panel by calling AssignPrize() directly.
  for (int draw = 0; draw < 200; ++draw) {
    card()->AssignPrize();
    ASSERT_LT(card()->firstPlace(), 3);
    ASSERT_GE(card()->secondPlace(), 3);
    EXPECT_EQ(cell(card()->firstPlace()), prizeShown());
    EXPECT_EQ(cell(card()->secondPlace()), prizeShown());
    std::map<std::string, int> seen;
    for (int i = 0; i < 6; ++i) ++seen[cell(i)];
    // Six cells with one pair leave five distinct strings, which also proves that no two decoys
    // are alike.
    EXPECT_EQ(seen.size(), 5u) << "the prize twice and four different decoys";
    for (const auto& [shown, n] : seen) EXPECT_EQ(n, shown == prizeShown() ? 2 : 1) << shown;
    // Each cell must show one icon: none would count 0 here, and both would count 2.
    for (const auto& [shown, n] : seen)
      EXPECT_EQ(std::count(shown.begin(), shown.end(), 'c') + std::count(shown.begin(), shown.end(), 's'), 1) << shown;
  }
}

TEST_F(ScratchCardTest, TheDrawFollowsTheTable) {
  // Several rows sit on both sides of a step in the table: 2 gives prize 0 and 3 gives prize 1, 10
  // gives 3 and 11 gives 4.
  struct Case {
    int r, prize;
  } cases[] = {{1, 0}, {2, 0}, {3, 1}, {6, 2}, {7, 3}, {10, 3}, {11, 4}, {14, 4}, {17, 5}, {19, 6}, {20, 7}};
  for (const auto& c : cases) EXPECT_EQ(Card::prizeFor(c.r), c.prize) << c.r;
}

TEST_F(ScratchCardTest, RevealsAtSixtyFivePercentAndNotBefore) {
  // Both balances start at zero so that they equal the prize itself once it is paid.
  Keys::Coin.set(0);
  Keys::Skip.set(0);
  show("ScratchCardPanel");
  EXPECT_TRUE(card()->ScratchSurface->activeSelf());
  bool revealedEarly = false;
  rub([&] {
    h.frames(1);
    // Compared in both directions after every row, so a reveal that comes late sets the flag as
    // well as one that comes early.
    if (card()->scratchCardRevealed != (card()->progress >= Card::kRevealPercent)) revealedEarly = true;
    return card()->scratchCardRevealed;
  });
  EXPECT_FALSE(revealedEarly) << "the reveal follows the 65 % rule exactly";
  ASSERT_TRUE(card()->scratchCardRevealed);
  EXPECT_FALSE(card()->ScratchSurface->activeSelf()) << "the whole cover goes";
  EXPECT_EQ(card()->numberOfScratched, 1);
  h.advance(1.6);  // the pair wiggles, then pays
  int p = card()->prizeIndex;
  EXPECT_EQ(Keys::Coin.get(), Card::prizeMoney[size_t(p)]);
  EXPECT_EQ(Keys::Skip.get(), Card::prizeSkip[size_t(p)]);
  EXPECT_EQ(card()->numberOfScratched, 1) << "rubbing on after the reveal reveals nothing more";
}

// Base classes are constructed in the order listed, so NoAdverts is in place before the fixture
// boots the game, and it is removed after it.
class ScratchWithoutAdvertsTest : private gftest::NoAdverts, public ScratchCardTest {};

TEST_F(ScratchWithoutAdvertsTest, TheSecondCardIsLockedUntilAnAdvertPaysThenThePanelCloses) {
  std::vector<std::string> titles;
  canvasMessages(titles);
  show("ScratchCardPanel");
  rubAll();
  h.advance(5);  // wiggle, pop-up, coins, and the fresh card sliding in
  ASSERT_TRUE(card()->ScratchAgainButton->activeSelf());
  // The new cover is already up here, so the lock rests on this flag and not on a missing cover.
  EXPECT_FALSE(card()->permitScratch);
  EXPECT_TRUE(card()->ScratchSurface->activeSelf()) << "a fresh cover";
  EXPECT_NEAR(card()->NothanksButton->transform().localScale().x, 0.9f, 1e-3);

  tapAndWait("ScratchAgainButton");
  EXPECT_EQ(titles, std::vector<std::string>{"No Internet"});
  rubAll();
  EXPECT_FLOAT_EQ(card()->progress, 0) << "a locked card does not rub";

  // Called directly in place of the advert's reward, since this fixture has no adverts.
  card()->GiveAnotherScratch();
  h.advance(0.5);
  EXPECT_FALSE(card()->ScratchAgainButton->activeSelf());
  rubAll();
  // The count runs on across both cards; only reopening the panel, below, is seen to reset it.
  EXPECT_EQ(card()->numberOfScratched, 2);
  h.advance(5);
  EXPECT_FALSE(open("ScratchCardPanel")) << "no third card";

  show("ScratchCardPanel");
  EXPECT_EQ(card()->numberOfScratched, 0);
  EXPECT_TRUE(card()->permitScratch);
  EXPECT_FLOAT_EQ(card()->progress, 0);
}

TEST_F(ScratchCardTest, AnotherCardWatchedUnlocksTheSecondCard) {
  show("ScratchCardPanel");
  rubAll();
  h.advance(5);
  ASSERT_TRUE(card()->ScratchAgainButton->activeSelf());
  // The advert has to be ready before the tap; without one the same tap ended in a message in the
  // test above.
  ASSERT_TRUE(gftest::waitForAdvert(h));
  tapAndWait("ScratchAgainButton");
  EXPECT_EQ(AdController::RewardType, "ScratchAgain");
  gftest::watchAdvert(h);
  EXPECT_TRUE(card()->permitScratch) << "the advert's reward: the card can be rubbed";
  EXPECT_FALSE(card()->ScratchAgainButton->activeSelf());
}

TEST_F(ScratchCardTest, TheScratchSoundPlaysOnlyWhileAFingerRubsAnUnrevealedCard) {
  show("ScratchCardPanel");
  auto* sound = AudioManager::Instance->ASSC.get();
  // A source that plays while muted counts as silent.
  auto rubbing = [sound] { return sound->isPlaying() && !sound->mute(); };
  h.frames(2);
  EXPECT_FALSE(rubbing());
  gf::Rect r = dynamic_cast<gf::RectTransform&>(card()->ScratchSurface->transform()).worldRect();
  // The finger only rests here; the press alone must start the sound.
  gf::ScriptedPointer::down({r.x + 4, r.y + 4});
  h.frames(2);
  EXPECT_TRUE(rubbing());
  // One long stroke, row by row, held down past the reveal.
  bool soundAfterReveal = false;
  for (int row = 0; row < 24; ++row)
    for (int step = 0; step <= 8; ++step) {
      // Odd rows run right to left, so each row starts at the edge where the last one ended and
      // the finger never has to jump back across the card.
      gf::ScriptedPointer::move({r.x + r.w * (row % 2 ? 1 - step / 8.0f : step / 8.0f), r.y + r.h * (row + 0.5f) / 24});
      h.frames(1);
      if (card()->scratchCardRevealed && rubbing()) soundAfterReveal = true;
    }
  EXPECT_TRUE(card()->scratchCardRevealed);
  EXPECT_FALSE(soundAfterReveal) << "silent from 65 % on, though the finger keeps moving";
  gf::ScriptedPointer::up({r.x, r.y});
  h.frames(2);
  EXPECT_FALSE(rubbing());
}

}  // namespace
