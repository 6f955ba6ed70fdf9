// The fortune wheel: the weighted draw, the spin that stops on the drawn segment, the prize
// stored at once, at most two spins an opening, the ticks, and the 18-hour bonus spin's look.
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "canvas/DateTicks.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rewards/FortuneWheelPanelControl.h"
#include "rewards/RewardsFixture.h"
#include "screens/home/HomePanelControl.h"
#include "services/AdController.h"

using namespace glassfall;

namespace {

using Wheel = FortuneWheelPanelControl;

// The shares are indexed by segment, 0 to 6, and each row adds up to 1.
struct Odds {
  std::string name;
  bool bonus;
  std::array<double, 7> share;
};

// GoogleTest finds this by its name and argument type, and prints the case's name in place of the
// raw bytes of the struct.
void PrintTo(const Odds& o, std::ostream* os) { *os << o.name; }

class WheelOddsTest : public testing::TestWithParam<Odds> {};

TEST_P(WheelOddsTest, ManyDrawsMatchTheWeights) {
  const Odds& o = GetParam();
  // A fixed seed gives the same draws on each run, so the tolerance cannot fail by chance now and
  // then.
  gf::Random::seed(2024);
  const int kDraws = 20000;
  std::array<int, 7> hits{};
  for (int i = 0; i < kDraws; ++i) ++hits[size_t(Wheel::DrawPrize(o.bonus))];
  // Five standard deviations of the largest share: a fault in the table moves a share by 5 %.
  for (size_t i = 0; i < 7; ++i) EXPECT_NEAR(double(hits[i]) / kDraws, o.share[i], 0.016) << "segment " << i;
}

INSTANTIATE_TEST_SUITE_P(Wheel, WheelOddsTest,
                         testing::Values(Odds{"Ordinary", false, {0.20, 0.15, 0.25, 0.15, 0.15, 0.05, 0.05}},
                                         Odds{"Bonus", true, {0.10, 0.15, 0.35, 0.15, 0.15, 0.05, 0.05}}),
                         [](const testing::TestParamInfo<Odds>& i) { return i.param.name; });

// Draws 1 and 2 are where the tables differ: ordinarily they give segment 0, on a bonus spin
// segment 2. At 5 % a draw this moves 0.10 from one to the other, which is why the shares above go
// from 0.20 to 0.10 and from 0.25 to 0.35.
TEST(WheelDrawTest, TheDrawsThatDecide) {
  struct Case {
    int r;
    int ordinary, bonus;
  } cases[] = {{1, 0, 2}, {2, 0, 2}, {18, 0, 0}, {19, 0, 0}, {17, 5, 5}, {20, 6, 6}, {6, 3, 3}, {13, 2, 2}, {14, 1, 1}};
  for (const auto& c : cases) {
    EXPECT_EQ(Wheel::segmentFor(c.r, false), c.ordinary) << c.r;
    EXPECT_EQ(Wheel::segmentFor(c.r, true), c.bonus) << c.r;
  }
  EXPECT_FLOAT_EQ(Wheel::stopAngle(6), 360.01f);
  // 1800 is five whole turns and 360.01 is one more with a hundredth of a degree left, so only
  // 0.01 remains once whole turns are taken off.
  EXPECT_NEAR(Wheel::reportedAngle(1800 + 360.01f), 0.01f, 1e-3);
}

class WheelTest : public gftest::RewardsTest {
 protected:
  Wheel* wheel() const { return Wheel::Instance.get(); }
  // The wheel's buttons are shown and hidden by their scale, so the tests read 0 as hidden and 0.9
  // or 1 as shown.
  float scale(const gf::Ref<gf::GameObject>& go) const { return go->transform().localScale().x; }
  int prizeOf(int i) const { return Wheel::kCoinPrize[size_t(i)]; }

  // Spin and wait for the wheel to stop: the prize is stored then, before its pop-up.
  void spinToAStop() {
    // 0.4 s outlasts the button's press of 0.3 s, so the full spin time can be counted from here.
    tapAndWait("SpinButton", 0.4);
    h.advance(Wheel::kSpinSeconds);
  }
};

TEST_F(WheelTest, TwoSpinsAnOpeningEachStoppingOnItsPrize) {
  // Both balances start at zero so that the running totals below can be compared with the stored
  // values directly.
  Keys::Coin.set(0);
  Keys::Skip.set(0);
  show("FortuneWheelPanel");
  EXPECT_NEAR(scale(wheel()->SpinButton), 0.9f, 1e-3);
  EXPECT_EQ(scale(wheel()->SpinAgainButton), 0);

  int coins = 0, skips = 0;
  for (int spin = 1; spin <= 2; ++spin) {
    spinToAStop();
    const int i = wheel()->lastPrize();
    // Both angles are reduced to within one turn, because the wheel passes whole turns before it
    // stops.
    EXPECT_NEAR(Wheel::reportedAngle(wheel()->FortuneWheel->transform().localRotation()),
                Wheel::reportedAngle(Wheel::stopAngle(i)), 0.05)
        << "the segment drawn stops under the pointer";
    coins += Wheel::kCoinPrize[size_t(i)];
    skips += Wheel::kSkipPrize[size_t(i)];
    EXPECT_EQ(Keys::Coin.get(), coins) << "stored at once";
    EXPECT_EQ(Keys::Skip.get(), skips);
    auto* text = wheel()->GiftPanel->transform().child(0)->gameObject()->getComponent<gf::Text>();
    // A segment that pays no coins is expected to read as skips, for example "+1 SKIP" for one
    // skip; one that pays coins shows the bare amount.
    EXPECT_EQ(text->text, skips && !Wheel::kCoinPrize[size_t(i)]
                              ? "+" + std::to_string(Wheel::kSkipPrize[size_t(i)]) + " SKIP"
                              : "+" + std::to_string(prizeOf(i)));
    // Long enough for the prize pop-up to finish. After the first spin the panel then offers
    // another, after the second it closes.
    h.advance(3.5);
    if (spin == 1) {
      ASSERT_TRUE(open("FortuneWheelPanel"));
      EXPECT_NEAR(scale(wheel()->SpinAgainButton), 0.9f, 1e-3) << "the offer of a second spin";
      EXPECT_NEAR(scale(wheel()->NoThanksButton), 1.0f, 1e-3);
      EXPECT_EQ(scale(wheel()->SpinButton), 0);
      // Called directly, so this test does not depend on an advert being ready.
      wheel()->GiveAnotherSpin();
      h.advance(0.4);
      EXPECT_EQ(scale(wheel()->SpinAgainButton), 0);
      EXPECT_NEAR(scale(wheel()->SpinButton), 0.9f, 1e-3);
    }
  }
  EXPECT_FALSE(open("FortuneWheelPanel")) << "no third spin: the panel closes after the second prize";
  EXPECT_EQ(wheel()->chanceCount, 0);
}

TEST_F(WheelTest, SpinAgainWatchedGivesTheSecondSpin) {
  show("FortuneWheelPanel");
  spinToAStop();
  h.advance(3.5);
  // The advert has to be loaded before the tap, since without one the button leads to the "No
  // Internet" message instead.
  ASSERT_TRUE(gftest::waitForAdvert(h));
  tapAndWait("SpinAgainButton");
  EXPECT_EQ(AdController::RewardType, "SpinAgain");
  gftest::watchAdvert(h);
  EXPECT_NEAR(scale(wheel()->SpinButton), 0.9f, 1e-3) << "the advert's reward: Spin again";
  EXPECT_EQ(scale(wheel()->SpinAgainButton), 0);
}

// The order of the bases matters: NoAdverts is built first, so the fill share is already zero when
// the fixture's harness boots the game, and it is cleared only after the harness is gone.
class WheelWithoutAdvertsTest : private gftest::NoAdverts, public WheelTest {};

TEST_F(WheelWithoutAdvertsTest, SpinAgainWithoutAnAdvertSaysNoInternetAndNoThanksCloses) {
  std::vector<std::string> titles;
  canvasMessages(titles);
  show("FortuneWheelPanel");
  spinToAStop();
  h.advance(3.5);
  tapAndWait("SpinAgainButton");
  EXPECT_EQ(titles, std::vector<std::string>{"No Internet"});
  EXPECT_TRUE(open("FortuneWheelPanel"));
  tapAndWait("NoThanksButton");
  EXPECT_FALSE(open("FortuneWheelPanel"));
  show("FortuneWheelPanel");
  EXPECT_EQ(wheel()->chanceCount, 0) << "a new opening starts with one spin and the Spin button";
  EXPECT_NEAR(scale(wheel()->SpinButton), 0.9f, 1e-3);
}

// A seventh of a turn is about 51.43 degrees, so 40 lies in the first part, 51.5 and 100 in the
// second, and 103.1 in the third. The step to 350 crosses four borders in one frame but ticks
// once, and 365 wraps round to 5, back in the first part.
TEST_F(WheelTest, ATickEachSeventhOfATurnAndAtTheWrap) {
  show("FortuneWheelPanel");
  gf::Transform& disc = wheel()->FortuneWheel->transform();
  // The harness counts sounds from its start, so the test works with the difference from here.
  const int before = oneShots("SpinWheel");
  struct Step {
    float angle;
    bool ticks;
  } steps[] = {{0, false}, {40, false}, {51.5f, true}, {100, false}, {103.1f, true}, {350, true}, {365, true}};
  int expected = before;
  for (const auto& s : steps) {
    disc.setLocalRotation(s.angle);
    h.frames(1);
    expected += s.ticks;
    EXPECT_EQ(oneShots("SpinWheel"), expected) << s.angle;
  }
}

TEST_F(WheelTest, TheBonusSpinOpensInItsOwnLookAndClosingUnlocksTheHome) {
  auto* canvas = GameCanvasControl::Instance.get();
  auto* home = HomePanelControl::Instance.get();
  const DateTicks now = DateTicks::now();
  // The clock is pinned so that time spent in the test cannot carry the 17.9-hour case towards the
  // limit, and the 18.0 case lands on it exactly.
  DateTicks::overrideNow(now);
  for (double hoursAgo : {17.9, 18.0}) {
    // An hour is 36e9 ticks of 100 ns, so 17.9 hours are 644.4e9 ticks, six minutes short of the
    // limit.
    Keys::sysString.set(DateTicks::format(DateTicks{now.ticks - int64_t(hoursAgo * 36e9)}));
    canvas->start();  // a new launch
    h.advance(1.5);
    ASSERT_EQ(open("FortuneWheelPanel"), hoursAgo >= 18) << hoursAgo;
  }
  // The panel is open by now, so the real clock can return without affecting the bonus look.
  DateTicks::overrideNow(std::nullopt);
  EXPECT_TRUE(home->HomeButtonsLocked);
  EXPECT_TRUE(wheel()->BONUSSPIN);
  EXPECT_EQ(wheel()->Tick->sprite, wheel()->BonusTick);
  EXPECT_TRUE(wheel()->BonusStar->activeSelf());
  EXPECT_TRUE(gf::Tweens::isTweening(Wheel::kDotAnimationId)) << "the running light";
  spinToAStop();
  h.advance(3.5);
  // Closing has to undo the whole bonus state, or the next ordinary opening would keep its look
  // and the home buttons would stay locked.
  tapAndWait("NoThanksButton");
  EXPECT_FALSE(open("FortuneWheelPanel"));
  EXPECT_FALSE(home->HomeButtonsLocked);
  EXPECT_FALSE(wheel()->BONUSSPIN);
  EXPECT_FALSE(gf::Tweens::isTweening(Wheel::kDotAnimationId));
  EXPECT_EQ(wheel()->Tick->sprite, wheel()->NormalTick);
}

}  // namespace
