// The store and its item grids: the tabs and their badges, buying, the coin shop when the coins
// do not suffice, the special and photo-sharing items, and items in use at once in the next level.
#include <gtest/gtest.h>

#include "core/LevelControl.h"
#include "core/ThemeManager.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "pieces/WineGlassControl.h"
#include "platform/DeviceInfo.h"
#include "platform/LinkOpener.h"
#include "rewards/RewardsFixture.h"
#include "rewards/StorePanelControl.h"
#include "rewards/ThemeButtonControl.h"
#include "screens/complete/ShowCoin.h"

using namespace glassfall;

namespace {

// Plays the store as a player does, by tapping named buttons, and compares the panel's state with
// the stored keys for coins, owned items and the item in use. The purchase tests run the same
// steps over a table with one item of each kind, once with a coin too few and once with the exact
// price. Other tests cover the items that cost no coins, and the last one carries three purchases
// into a loaded level. Many waits are chosen to land inside an animation or a delay, so changing a
// press or count duration in the store can break them.
class StoreTest : public gftest::RewardsTest {
 protected:
  StorePanelControl* store() const { return StorePanelControl::Instance.get(); }
  void openStore() { tapAndWait("StoreButton"); }
  void openTab(const std::string& tab) { tapAndWait(tab); }
  // The badge is taken to be the tab's first child.
  gf::GameObject* badge(const gf::Ref<gf::GameObject>& tab) const { return tab->transform().child(0)->gameObject(); }
};

TEST_F(StoreTest, OpensOnTheBallSetsEveryTimeAndTheTabChangesOnThePressDown) {
  openStore();
  ASSERT_TRUE(store() && store()->isActiveAndEnabled());
  EXPECT_EQ(store()->selectedPanel(), 1);
  EXPECT_TRUE(store()->BallSelectPanel->activeInHierarchy());
  EXPECT_EQ(Keys::LCStoreButtonPressed.get(), 1) << "the level-complete badge learns that a store opened";

  // Uses h.press() and not tapAndWait(), because the test must look at the page in the middle of
  // the press.
  ASSERT_TRUE(h.press("ThemeButton"));
  h.advance(0.03);  // the click, and the button on its way down
  EXPECT_FALSE(store()->ThemeSelecPanel->activeInHierarchy());
  // Now 0.12 s after the press: the page has changed, but the button's tween has not finished.
  h.advance(0.09);
  EXPECT_TRUE(store()->ThemeSelecPanel->activeInHierarchy()) << "the page changes when the button is down";
  EXPECT_TRUE(gf::Tweens::isTweening(&store()->ThemeButton->transform())) << "while the press still runs";
  h.advance(0.4);
  EXPECT_FALSE(store()->BallSelectPanel->activeInHierarchy());

  tapAndWait("StoreBackButton");
  EXPECT_FALSE(open("StorePanel"));
  // The store was left on the themes tab, so a remembered tab would show up here.
  openStore();
  EXPECT_EQ(store()->selectedPanel(), 1) << "reopened on the ball sets";
  EXPECT_TRUE(store()->BallSelectPanel->activeInHierarchy());
  EXPECT_FALSE(store()->ThemeSelecPanel->activeInHierarchy());
}

TEST_F(StoreTest, TabBadgesFollowTheBalanceWithoutARefresh) {
  openStore();
  // The steps are the lowest prices of the three tabs, 500, 1000 and 2500; 499 is one coin short
  // of the first.
  struct Case {
    int coins;
    bool balls, glasses, themes;
  } cases[] = {{0, false, false, false},
               {499, false, false, false},
               {500, true, false, false},
               {1000, true, true, false},
               {2500, true, true, true}};
  for (const auto& c : cases) {
    Keys::Coin.set(c.coins);
    h.frames(2);
    EXPECT_EQ(badge(store()->BallSelectButton)->activeSelf(), c.balls) << c.coins;
    EXPECT_EQ(badge(store()->WineSelectButton)->activeSelf(), c.glasses) << c.coins;
    EXPECT_EQ(badge(store()->ThemeButton)->activeSelf(), c.themes) << c.coins;
  }
  // The free special theme is no reason for a badge once every other theme is owned.
  for (int t = 1; t <= 4; ++t) Keys::ThemeOwned.set(t, 1);
  // The balance is still 2500 from the last case, so only the ownership of themes 1 to 4 can have
  // put the badge out.
  h.frames(2);
  EXPECT_FALSE(badge(store()->ThemeButton)->activeSelf());
}

// One item to buy and the keys that record it. The index serves twice: it selects the entry in the
// owned family, and it is the value stored in the in-use key.
struct Purchase {
  std::string name, tab, item;
  const IntPref* inUse;
  const IntPrefFamily* owned;
  int index, price;
};

// GoogleTest finds this by its name and prints the purchase's name in failures in place of the raw
// bytes of the struct.
void PrintTo(const Purchase& p, std::ostream* os) { *os << p.name; }

const Purchase kPurchases[] = {
    {"BallSet", "BallSelectButton", "BallButton2", &Keys::BallSetNumber, &Keys::BallSetNumberOwned, 2, 500},
    {"GlassColour", "WineSelectButton", "WineButton3", &Keys::WineGlassColor, &Keys::WineGlassColorOwned, 3, 1000},
    {"Theme", "ThemeButton", "ThemeButton2", &Keys::Theme, &Keys::ThemeOwned, 2, 2500},
};

class PurchaseTest : public StoreTest, public testing::WithParamInterface<Purchase> {};

TEST_P(PurchaseTest, OneCoinShortOpensTheCoinShopAndSpendsNothing) {
  const Purchase& p = GetParam();
  // One coin below the price: 499, 999 or 2499.
  Keys::Coin.set(p.price - 1);
  openStore();
  openTab(p.tab);
  tapAndWait(p.item);
  EXPECT_TRUE(open("ShopPanel"));
  EXPECT_EQ(Keys::Coin.get(), p.price - 1);
  EXPECT_EQ(p.owned->get(p.index), 0);
  EXPECT_EQ(p.inUse->get(), 0);
}

TEST_P(PurchaseTest, ExactlyThePriceBuysItPutsItInUseAndCountsTheStoreDown) {
  const Purchase& p = GetParam();
  Keys::Coin.set(p.price);
  openStore();
  openTab(p.tab);
  // The counter keeps its own number, currentCoin, which trails the stored balance while it
  // counts.
  auto* counter = store()->CoinButton->getComponentInChildren<ShowCoin>();
  // The wait must be long enough for the purchase to be booked and short enough to catch the
  // counter above zero.
  tapAndWait(p.item, 0.4);  // the press (0.3 s), then a little of the count
  EXPECT_EQ(Keys::Coin.get(), 0);
  EXPECT_EQ(p.owned->get(p.index), 1);
  EXPECT_EQ(p.inUse->get(), p.index);
  EXPECT_GT(counter->currentCoin, 0) << "the store's counter counts down, it does not jump";
  h.advance(1.2);
  EXPECT_EQ(counter->currentCoin, 0);
  EXPECT_FALSE(open("ShopPanel"));
  // The item in use ignores a press; the one it replaced can be put back for nothing.
  Keys::Coin.set(5000);
  tapAndWait(p.item);
  EXPECT_EQ(Keys::Coin.get(), 5000);
  EXPECT_EQ(p.inUse->get(), p.index);
}

// GoogleTest builds the test names from these, so each must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Kinds, PurchaseTest, testing::ValuesIn(kPurchases),
                         [](const testing::TestParamInfo<Purchase>& i) { return i.param.name; });

TEST_F(StoreTest, ItemsShowUsingUseOrTheirPrice) {
  // Enough for theme 2 with 2500 left over, so theme 1 still shows its price although it could be
  // bought.
  Keys::Coin.set(5000);
  openStore();
  openTab("ThemeButton");
  tapAndWait("ThemeButton2");
  auto card = [](int n) {
    return gf::GameObject::find("ThemeButton" + std::to_string(n))->getComponent<ThemeButtonControl>();
  };
  // A hidden label may still hold text, so it is reported as "-" and not by what it contains.
  auto shown = [](const gf::Ref<gf::Text>& t) { return t->gameObject()->activeSelf() ? t->text : std::string("-"); };
  EXPECT_EQ(shown(card(2)->usingText), "USING");
  EXPECT_EQ(shown(card(0)->usingText), "USE");
  EXPECT_EQ(shown(card(1)->pricetext), "2500");
  EXPECT_EQ(shown(card(1)->usingText), "-");
  // The special theme, at the end of the list: one press at any balance, no price, no USE, and
  // never owned.
  Keys::Coin.set(0);
  // Position 0 is the bottom of the list; the special theme must be scrolled into view before it
  // can be tapped.
  store()->ThemeSelecPanel->getComponent<gf::ScrollRect>()->setVerticalNormalizedPosition(0);
  h.frames(2);
  tapAndWait("ThemeButton5");
  EXPECT_EQ(Keys::Theme.get(), 5);
  EXPECT_EQ(Keys::ThemeOwned.get(5), 0);
  EXPECT_EQ(shown(card(5)->usingText), "-");
  EXPECT_EQ(shown(card(5)->pricetext), "-");
  EXPECT_TRUE(card(5)->SpecialImage->activeSelf());
  tapAndWait("ThemeButton2");
  EXPECT_EQ(Keys::Theme.get(), 2) << "an owned theme switches back without coins";
  EXPECT_EQ(Keys::Coin.get(), 0);
}

TEST_F(StoreTest, ThePhotoSharingSetIsUnlockedByAVisitNotByCoins) {
  auto links = std::make_unique<RecordingLinkOpener>();
  // Taken before the move below, which leaves links empty; the test reads the recorded pages
  // through this pointer.
  RecordingLinkOpener* opened = links.get();
  LinkOpener::install(std::move(links));
  std::vector<std::string> titles;
  canvasMessages(titles);
  Keys::Coin.set(5000);
  openStore();
  // Offline, the tap must only raise the message: no page is opened and the set stays locked.
  DeviceInfo::setOffline(true);
  tapAndWait("BallButton1");
  EXPECT_EQ(titles, std::vector<std::string>{"No Internet"});
  EXPECT_EQ(Keys::BallSetNumberOwned.get(1), 0);
  DeviceInfo::setOffline(false);
  tapAndWait("BallButton1", 0.35);
  ASSERT_EQ(opened->opened.size(), 1u);
  EXPECT_EQ(Keys::BallSetNumberOwned.get(1), 0) << "half a second after the page opened";
  // The page opens after the 0.3 s press and the set follows half a second later, at about 0.8 s.
  // The checks at 0.35 s and 0.85 s lie on either side of that.
  h.advance(0.5);
  EXPECT_EQ(Keys::BallSetNumberOwned.get(1), 1);
  EXPECT_EQ(Keys::BallSetNumber.get(), 1);
  EXPECT_EQ(Keys::Coin.get(), 5000);
  // The opener is shared by the whole process, so the recorder is taken out again for the tests
  // that follow.
  LinkOpener::install(nullptr);
}

TEST_F(StoreTest, ThePhotoSharingSetStaysLockedWhenItsPageCannotOpen) {
  auto links = std::make_unique<RecordingLinkOpener>();
  links->unhandledSchemes = {"http", "https"};  // a system with nothing to open the page in
  RecordingLinkOpener* opener = links.get();
  LinkOpener::install(std::move(links));
  openStore();
  tapAndWait("BallButton1", 0.35);
  // Waits well past the half second, so that an unlock that came late would be seen.
  h.advance(1);
  EXPECT_TRUE(opener->opened.empty());
  EXPECT_EQ(Keys::BallSetNumberOwned.get(1), 0) << "no visit, no set";
  EXPECT_NE(Keys::BallSetNumber.get(), 1);
  LinkOpener::install(nullptr);
}

TEST_F(StoreTest, WhatWasBoughtIsInUseInTheNextLevel) {
  // The exact sum of the three prices, 500 + 1000 + 2500, so the balance must end at zero.
  Keys::Coin.set(4000);
  openStore();
  tapAndWait("BallButton2");
  openTab("WineSelectButton");
  tapAndWait("WineButton3");
  openTab("ThemeButton");
  tapAndWait("ThemeButton2");
  EXPECT_EQ(Keys::Coin.get(), 0);
  tapAndWait("StoreBackButton");
  // The level is loaded only after the store is closed, so the choices have to survive the change
  // of scene.
  h.loadLevel(1);
  h.frames(3);
  ThemeManager* themes = ThemeManager::Instance.get();
  for (const std::string& ball : themes->BallSprite) EXPECT_EQ(ball.substr(0, 7), "Balls/2") << ball;
  auto glasses = gf::GameObject::findObjectsOfType<WineGlassControl>();
  ASSERT_FALSE(glasses.empty());
  auto* glass = glasses.front()->getComponent<gf::SpriteRenderer>();
  ASSERT_TRUE(glass);
  // Glass and wine take their colours from the same index, but the glass carries its own on the
  // sprite and the wine's sits on a material held by the theme manager.
  EXPECT_EQ(glass->color, themes->glassColour(3));
  EXPECT_EQ(themes->wineMaterial->color, themes->wineColour(3));
  EXPECT_EQ(themes->NewBackGround->getComponent<gf::SpriteRenderer>()->spriteName, "Themes/bg_2");
  EXPECT_EQ(themes->NewFloor->getComponent<gf::SpriteRenderer>()->spriteName, "Themes/floor_2");
}

}  // namespace
