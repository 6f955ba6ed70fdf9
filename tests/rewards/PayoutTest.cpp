// A payout's coins fly to the counter of the screen that pays and land on its icon: only on
// arrival does the counter count up to the stored balance, so a counter whose icon the coins
// cannot find would keep showing the old balance.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "rewards/FortuneWheelPanelControl.h"
#include "rewards/Payout.h"
#include "rewards/RewardsFixture.h"
#include "rewards/ScratchCardPanelControl.h"
#include "rewards/ShopPanelControl.h"
#include "rewards/StorePanelControl.h"
#include "screens/complete/ShowCoin.h"
#include "screens/home/HomePanelControl.h"

using namespace glassfall;

namespace {

class CoinLandingTest;

struct Counter {
  std::string name;
  std::function<void(CoinLandingTest&)> open;  // brings the paying screen up
  std::function<gf::GameObject*()> counter;    // the counter the coins should reach
  std::function<void()> pay;                   // sends the coins on their way
};

void PrintTo(const Counter& c, std::ostream* os) { *os << c.name; }

class CoinLandingTest : public gftest::RewardsTest, public testing::WithParamInterface<Counter> {
 public:
  using RewardsTest::show;
  using RewardsTest::tapAndWait;
};

TEST_P(CoinLandingTest, CoinsLandOnTheCounterAndItCountsUp) {
  const Counter& c = GetParam();
  c.open(*this);
  gf::GameObject* counter = c.counter();
  ASSERT_TRUE(counter && counter->activeInHierarchy()) << "the counter shows";
  ShowCoin* shown = counter->getComponentInChildren<ShowCoin>(true);
  ASSERT_TRUE(shown);
  const int before = shown->currentCoin;
  Keys::Coin.set(before + 100);  // stored first, as every payout does; the counter trails it

  c.pay();
  h.advance(0.1);
  EXPECT_EQ(shown->currentCoin, before) << "nothing counts before a coin lands";
  h.advance(3);
  EXPECT_EQ(shown->currentCoin, before + 100) << "the coins landed and the counter counted up";
}

ScratchCardPanelControl* scratch() { return ScratchCardPanelControl::Instance.get(); }
FortuneWheelPanelControl* wheel() { return FortuneWheelPanelControl::Instance.get(); }
ShopPanelControl* shop() { return ShopPanelControl::Instance.get(); }

void payFromTheShop() { shop()->CoinShowAnimation(shop()->Coins100Button.get(), 6); }

INSTANTIATE_TEST_SUITE_P(
    Payout, CoinLandingTest,
    testing::Values(Counter{"Wheel", [](auto& screen) { screen.show("FortuneWheelPanel"); },
                            [] { return wheel()->coinPanel.get(); },
                            [] {
                              Payout::flyCoins(*wheel(), wheel()->Coin, wheel()->GiftPanel->transform(),
                                               wheel()->coinPanel.get());
                            }},
                    Counter{"ScratchCard", [](auto& screen) { screen.show("ScratchCardPanel"); },
                            [] { return scratch()->CoinPanel.get(); },
                            [] {
                              Payout::flyCoins(*scratch(), scratch()->Coin, scratch()->GiftGivingPanel->transform(),
                                               scratch()->CoinPanel.get());
                            }},
                    Counter{"StoreUnderTheShop",
                            [](auto& screen) {
                              screen.tapAndWait("StoreButton");
                              screen.tapAndWait("StoreCoinButton", 0.8);
                            },
                            [] { return StorePanelControl::Instance->CoinButton.get(); }, payFromTheShop},
                    Counter{"HomeUnderTheShop", [](auto& screen) { screen.tapAndWait("CoinButtton", 0.8); },
                            [] { return HomePanelControl::Instance->CoinButtton.get(); }, payFromTheShop}),
    [](const testing::TestParamInfo<Counter>& i) { return i.param.name; });

}  // namespace
