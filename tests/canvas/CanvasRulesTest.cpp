// The game canvas's own rules: the camera on tall screens, long-screen detection, and the timed
// bonus spin of the home screen.
#include <gtest/gtest.h>

#include "canvas/DateTicks.h"
#include "canvas/GameCanvasControl.h"
#include "core/DeviceSupportControl.h"
#include "core/PrefKeys.h"
#include "engine/core/Engine.h"
#include "screens/home/HomePanelControl.h"
#include "support/GameHarness.h"

using namespace glassfall;

namespace {

TEST(CanvasRulesTest, TallScreensGrowTheCameraToKeepTheWidth) {
  struct Case {
    int w, h;
    float size;
  } cases[] = {{1080, 1920, 5.0f}, {540, 960, 5.0f}, {1080, 2340, 6.09375f}, {1080, 2160, 5.625f}, {1200, 1600, 5.0f}};
  for (const auto& c : cases)
    EXPECT_NEAR(GameCanvasControl::cameraSizeFor(c.w, c.h), c.size, 1e-4) << c.w << "x" << c.h;
}

TEST(CanvasRulesTest, LongScreensAreTallerThanOnePointNine) {
  EXPECT_TRUE(DeviceSupportControl::isLong(1080, 2160));
  EXPECT_TRUE(DeviceSupportControl::isLong(1080, 2340));
  EXPECT_FALSE(DeviceSupportControl::isLong(1080, 2052));
  EXPECT_FALSE(DeviceSupportControl::isLong(1080, 1920));
}

TEST(CanvasRulesTest, DateTicksRoundTripWithTheLocalKindBits) {
  DateTicks t{638700000000000000LL};
  std::string text = DateTicks::format(t);
  EXPECT_EQ(text[0], '-') << "the local kind sets the top bit of the signed value";
  auto back = DateTicks::parse(text);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->ticks, t.ticks);
  EXPECT_FALSE(DateTicks::parse("yesterday"));
  EXPECT_FALSE(DateTicks::parse(""));
  EXPECT_NEAR(DateTicks::hoursBetween(t, DateTicks{t.ticks + 18LL * 36000000000LL}), 18.0, 1e-9);
}

TEST(CanvasRulesTest, TheBonusSpinComesEighteenHoursAfterTheLastOne) {
  gftest::GameHarness game(540, 960, /*render=*/false);
  auto* canvas = GameCanvasControl::Instance.get();
  auto* home = HomePanelControl::Instance.get();
  ASSERT_TRUE(canvas && home);
  EXPECT_FALSE(Keys::sysString.get().empty()) << "the first launch stores its time and opens nothing";
  EXPECT_FALSE(home->HomeButtonsLocked);

  const DateTicks now{DateTicks::now().ticks};
  struct Case {
    double hoursAgo;
    bool spins;
  } cases[] = {{17.9, false}, {18.0, true}, {40.0, true}};
  for (const auto& c : cases) {
    DateTicks::overrideNow(now);
    Keys::sysString.set(DateTicks::format(DateTicks{now.ticks - static_cast<int64_t>(c.hoursAgo * 36e9)}));
    bool opened = false;
    auto openWheel = canvas->openBonusWheel;
    canvas->openBonusWheel = [&] { opened = true; };
    canvas->start();  // a new launch
    EXPECT_EQ(home->HomeButtonsLocked, c.spins) << c.hoursAgo;
    game.advance(1.0);
    EXPECT_FALSE(opened) << "the wheel waits 1.25 s";
    game.advance(0.5);
    EXPECT_EQ(opened, c.spins) << c.hoursAgo;
    if (c.spins) {
      EXPECT_EQ(*DateTicks::parse(Keys::sysString.get()), now) << "the spin's time is stored";
    }
    canvas->openBonusWheel = openWheel;
    home->HomeButtonsLocked = false;
  }
  DateTicks::overrideNow(std::nullopt);
}

}  // namespace

#include "core/AudioManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "platform/DeviceInfo.h"
#include "services/popup/AndriodPopUpPanel.h"

namespace {

TEST(FreshInstallTest, MusicPlaysAndTheFreeCoinsButtonAnswers) {
  gftest::GameHarness game(540, 960, /*render=*/false);
  game.frames(2);
  auto* audio = AudioManager::Instance.get();
  ASSERT_TRUE(audio && audio->ASMusic);
  EXPECT_TRUE(audio->ASMusic->isPlaying()) << "a new player hears the music";
  EXPECT_TRUE(audio->vibrationOn);
  // The FREE button's attention wiggle must not make it unpressable; it opens the coin shop with
  // its free-coins offer.
  game.advance(1.0);
  ASSERT_TRUE(game.press("FreeCoinsButton"));
  game.advance(0.6);
  gf::GameObject* shop = gf::GameObject::find("ShopPanel");
  ASSERT_TRUE(shop && shop->activeInHierarchy()) << "the coin shop is open";
}

}  // namespace
