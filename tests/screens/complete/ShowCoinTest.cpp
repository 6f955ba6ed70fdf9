// The coin counter's count towards the stored balance.
#include <gtest/gtest.h>

#include <climits>
#include <ostream>
#include <string>
#include <vector>

#include "core/PrefKeys.h"
#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "screens/complete/ShowCoin.h"
#include "screens/complete/TrophyPanelControl.h"
#include "support/GameHarness.h"

namespace gftest {
namespace {

using glassfall::ShowCoin;
using glassfall::Keys::Coin;

struct CountCase {
  int from, to;
  float delay;
  int step;                // increaseValue
  std::vector<int> shown;  // every value the counter shows, in order (first and last few when long)
  size_t steps;            // how many values it shows in all
};

void PrintTo(const CountCase& c, std::ostream* os) { *os << c.from << " to " << c.to; }

class ShowCoinCount : public ::testing::TestWithParam<CountCase> {};

TEST_P(ShowCoinCount, StepsToTheStoredBalance) {
  const CountCase& c = GetParam();
  GameHarness h{540, 960, /*render=*/false};
  gf::GameObject* go = gf::GameObject::createWith<gf::RectTransform>("Counter");
  gf::GameObject::createWith<gf::RectTransform>("Text", &go->transform())->addComponent<gf::Text>();
  Coin.set(c.from);
  auto* counter = go->addComponent<ShowCoin>();
  counter->CoinText = gf::Ref<gf::Text>(go->getComponentInChildren<gf::Text>());
  h.frames(1);
  ASSERT_EQ(counter->currentCoin, c.from);

  Coin.set(c.to);
  std::vector<int> shown;
  counter->startRoutine(counter->IncreaseCoinToShow(c.delay));
  EXPECT_EQ(counter->increaseValue, c.step);
  for (int i = 0; i < 200 && (shown.empty() || shown.back() != c.to || counter->currentCoin != c.to); ++i) {
    if (shown.empty() || shown.back() != counter->currentCoin) shown.push_back(counter->currentCoin);
    h.frames(1);
  }
  if (shown.back() != counter->currentCoin) shown.push_back(counter->currentCoin);
  EXPECT_EQ(counter->CoinText->text, std::to_string(c.to));
  EXPECT_EQ(shown.size(), c.steps);
  for (size_t i = 0; i < c.shown.size() && i < shown.size(); ++i) EXPECT_EQ(shown[i], c.shown[i]) << "value " << i;
}

INSTANTIATE_TEST_SUITE_P(
    Table, ShowCoinCount,
    ::testing::Values(CountCase{100, 110, 0.2f, 1, {101, 102, 103}, 10},  // 0.02 s a coin: capped at 0.03
                      CountCase{100, 105, 0.2f, 1, {101, 102, 103, 104, 105}, 5},
                      CountCase{0, 150, 0.2f, 5, {5, 10, 15}, 30},
                      CountCase{500, 400, 1.0f, -3, {497, 494}, 34},  // 33 steps, then the jump to 400
                      CountCase{500, 480, 1.0f, 0, {480}, 1},         // step 0: jumps at once
                      CountCase{250, 250, 0.2f, 1, {250}, 1},
                      // At the coin limit the last step would pass the int range: it stops on the limit.
                      CountCase{0, INT_MAX, 1.0f, 64424508, {64424508, 128849016}, 34}),
    [](const auto& p) { return "From" + std::to_string(p.param.from) + "To" + std::to_string(p.param.to); });

TEST(ShowCoinStep, UnitDelayAndStep) {
  auto s = ShowCoin::stepFor(5, 0.2f);
  EXPECT_FLOAT_EQ(s.unitDelay, 0.04f);
  EXPECT_EQ(s.increaseValue, 1);
  s = ShowCoin::stepFor(10, 0.2f);
  EXPECT_FLOAT_EQ(s.unitDelay, 0.03f);
  EXPECT_EQ(s.increaseValue, 1);
  s = ShowCoin::stepFor(-100, 1.0f);
  EXPECT_EQ(s.increaseValue, -3);
  EXPECT_EQ(ShowCoin::stepFor(-20, 1.0f).increaseValue, 0);
}

TEST(ShowCoinRoutine, StopsAtABalanceThatChangesMidCount) {
  GameHarness h{540, 960, /*render=*/false};
  gf::GameObject* go = gf::GameObject::create("Counter");
  Coin.set(0);
  auto* counter = go->addComponent<ShowCoin>();
  h.frames(1);
  Coin.set(100);
  counter->startRoutine(counter->IncreaseCoinToShow(1.0f));
  h.frames(6);
  ASSERT_GT(counter->currentCoin, 0);
  ASSERT_LT(counter->currentCoin, 100);
  Coin.set(counter->currentCoin + 2);  // spent while counting
  h.advance(1.5);
  EXPECT_EQ(counter->currentCoin, Coin.get());
}

TEST(TrophyLabel, StarsAgainstTheMost) {
  EXPECT_EQ(glassfall::TrophyPanelControl::label(57, 400), "57/1200");
  EXPECT_EQ(glassfall::TrophyPanelControl::label(0, 400), "0/1200");
}

}  // namespace
}  // namespace gftest
