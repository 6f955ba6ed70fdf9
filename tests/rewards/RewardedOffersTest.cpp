// The offers an advert pays for: the level-complete offer's three kinds, its face and the prize
// each grants once; the coin shop's 100 coins flying into the counter of the screen underneath.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rewards/FortuneWheelPanelControl.h"
#include "rewards/RewardedVideoControl.h"
#include "rewards/RewardsFixture.h"
#include "rewards/ShopPanelControl.h"
#include "rewards/StorePanelControl.h"
#include "screens/complete/CeremonyFixture.h"
#include "screens/complete/ShowCoin.h"
#include "screens/home/HomePanelControl.h"
#include "services/AdController.h"

using namespace glassfall;
using glassfall::Keys::Coin;

namespace {

struct Offer {
  std::string name;
  int level;
  int kind;
  std::string face;   // the label of kinds 0 and 1; empty for the scratch card
  std::string opens;  // the panel the prize opens, or empty
  int coins;          // coins the prize adds
};

void PrintTo(const Offer& o, std::ostream* os) { *os << o.name; }

// WithParamInterface adds only the parameter, because the ceremony fixture already brings the test
// base class and a second one would make it ambiguous.
class OfferTest : public gftest::CeremonyTest, public testing::WithParamInterface<Offer> {
 protected:
  bool opened(const std::string& name) const {
    gf::Transform* t = canvas()->transform()->find(name);
    // A panel that cannot be found counts as not opened, so a wrong name fails the expectation
    // instead of crashing.
    return t && t->gameObject()->activeInHierarchy();
  }
};

TEST_P(OfferTest, TheKindDecidesTheFaceAndThePrizeIsGrantedOnce) {
  const Offer& o = GetParam();
  // The level number brings up the kind of offer: 17 the wheel, 15 the coins, 16 the scratch card.
  // If that choice changes, the levels in the table must change with it.
  enterLevel(o.level);
  finishLevel(3);
  ASSERT_TRUE(runCeremony());
  auto* offer = RewardedVideoControl::Instance.get();
  ASSERT_TRUE(offer && offer->isActiveAndEnabled());
  EXPECT_EQ(offer->type, o.kind);
  // The scratch card has no label to check, so its row compares the text with itself.
  EXPECT_EQ(offer->prizeText->text, o.face.empty() ? offer->prizeText->text : o.face);
  // The two faces exclude each other: the scratch card shows alone, while the wheel and the coins
  // share one panel and differ in their picture.
  EXPECT_EQ(offer->ScratchCard->activeSelf(), o.face.empty());
  EXPECT_EQ(offer->SpinAndCoinPanel->activeSelf(), !o.face.empty());
  ASSERT_TRUE(offer->WheelPicture && offer->CoinsPicture && offer->ScratchCardTint) << "the builder named the pictures";
  if (o.face.empty()) {
    const auto& tints = offer->scratchCardColor;
    EXPECT_NE(std::find(tints.begin(), tints.end(), offer->ScratchCardTint->color), tints.end()) << "a tint of the set";
  } else {
    EXPECT_EQ(offer->WheelPicture->activeSelf(), o.kind == RewardedVideoControl::WheelOffer);
    EXPECT_EQ(offer->CoinsPicture->activeSelf(), o.kind == RewardedVideoControl::CoinsOffer);
  }

  // The attention wobble runs on the face, so the button itself still takes a press; watched
  // to its end, the advert's reward is the offer's prize.
  ASSERT_TRUE(gftest::waitForAdvert(h));
  h.advance(1.5);  // the wobble starts a second after the button shows
  // Read after the ceremony, so the difference below is the advert's prize alone: 150 for the
  // coins, and 0 for the wheel and the card, which open a panel instead.
  const int before = Coin.get();
  ASSERT_TRUE(h.press("CompleteRewardButton"));
  h.advance(0.5);
  EXPECT_EQ(AdController::RewardType, "RewardedVideoButton");
  gftest::watchAdvert(h);
  EXPECT_EQ(Coin.get(), before + o.coins);
  EXPECT_FALSE(panel()->RewardVideoButton->activeSelf()) << "taken once per level";
  if (!o.opens.empty()) {
    EXPECT_TRUE(opened(o.opens)) << o.opens;
  }
  // The wheel keeps a separate table for bonus spins, and an offer's spin must not draw from it.
  if (o.opens == "FortuneWheelPanel") {
    EXPECT_FALSE(FortuneWheelPanelControl::Instance->BONUSSPIN) << "ordinary odds";
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, OfferTest,
                         testing::Values(Offer{"Wheel", 17, 0, "FREE \nPRIZE", "FortuneWheelPanel", 0},
                                         Offer{"Coins", 15, 1, "+150 \nCOINS", "", 150},
                                         Offer{"ScratchCard", 16, 2, "", "ScratchCardPanel", 0}),
                         [](const testing::TestParamInfo<Offer>& i) { return i.param.name; });

class CompleteStoreTest : public gftest::CeremonyTest {};

TEST_F(CompleteStoreTest, TheStoreButtonsBadgeGoesOnceAStoreHasReallyOpened) {
  enterLevel(1);
  // The badge has two reasons to show, a store never visited and something affordable. With no
  // coins only the first can apply, so the visit alone must remove it.
  Coin.set(0);
  finishLevel(2);
  ASSERT_TRUE(runCeremony());
  gf::GameObject* badge = panel()->ThemeButton->transform().child(0)->gameObject();
  EXPECT_TRUE(badge->activeSelf()) << "a store never visited is worth a look";
  ASSERT_TRUE(h.press("CompleteStoreButton"));
  h.advance(0.5);
  ASSERT_TRUE(StorePanelControl::Instance && StorePanelControl::Instance->isActiveAndEnabled());
  EXPECT_EQ(Keys::LCStoreButtonPressed.get(), 1);
  // The badge belongs to the complete screen underneath, so it is checked after going back.
  ASSERT_TRUE(h.press("StoreBackButton"));
  h.advance(0.5);
  EXPECT_FALSE(badge->activeSelf()) << "visited, and nothing affordable";
  // Now only the second reason can apply. The screen is not reopened, so the badge has to follow
  // the balance within two frames.
  Coin.set(500);
  h.frames(2);
  EXPECT_TRUE(badge->activeSelf()) << "a ball set is affordable";
}

class CoinShopTest : public gftest::RewardsTest {};

TEST_F(CoinShopTest, FreeCoinsFlyToTheCounterOfTheScreenUnderneath) {
  Coin.set(40);
  // Both passes run in the same game, so the balance builds up from 40 to 140 and then to 240. The
  // first opens the shop straight from the home screen, the second through the store.
  for (bool viaStore : {false, true}) {
    if (viaStore) {
      ASSERT_TRUE(h.press("StoreButton"));
      h.advance(0.5);
      ASSERT_TRUE(h.press("StoreCoinButton"));
    } else {
      ASSERT_TRUE(h.press("CoinButtton"));
    }
    h.advance(0.5);
    auto* shop = ShopPanelControl::Instance.get();
    ASSERT_TRUE(shop && shop->isActiveAndEnabled());
    gf::GameObject* expected = viaStore ? StorePanelControl::Instance->CoinButton.get()
                                        : HomePanelControl::Instance->CoinButtton.get();
    // Asked while the shop is open: with the store in between, its counter must be chosen over the
    // home screen's.
    EXPECT_EQ(ShopPanelControl::visibleCounter(), expected);
    const int coinSounds = oneShots("Coin");
    // Called directly, which leaves the advert out and tests only the grant and the flight of the
    // coins.
    shop->Give100Coins();
    EXPECT_EQ(Coin.get(), viaStore ? 240 : 140) << "stored before anything flies";
    h.advance(2.5);
    // One grant plays the coin sound six times. The count taken before it keeps the first pass out
    // of the second's result.
    EXPECT_EQ(oneShots("Coin") - coinSounds, 6);
    // The balance was stored at once, but the counter trails it and must have caught up by the end
    // of the flight.
    EXPECT_EQ(expected->getComponentInChildren<ShowCoin>()->currentCoin, Coin.get());
    // The shop has to close before the next pass, which starts from a button on the home screen.
    ASSERT_TRUE(h.press("ShopCloseButton"));
    h.advance(0.5);
    EXPECT_FALSE(shop->isActiveAndEnabled());
  }
}

}  // namespace
