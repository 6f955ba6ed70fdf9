// Where the game's screen sits in a display of any shape, and how the engine follows it.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/ScreenFit.h"

using namespace gf;

namespace {

// The placement is checked first as plain arithmetic over a table of displays, then through an
// engine that applies the same fit whenever its display size changes. A case gives a display of w
// by h pixels and the rectangle expected in it as x, y, width and height. The name becomes part of
// the test's name, so it must be unique and made of letters, digits and underscores.
struct FitCase {
  std::string name;
  ScreenFit fit;
  int w, h;
  PixelRect expected;
};

class ScreenFitTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(ScreenFitTest, ScreenIsTheLargestCentredRectangleOfAnAllowedShape) {
  const FitCase& c = GetParam();
  EXPECT_EQ(c.fit.areaIn(c.w, c.h), c.expected);
}

// The bounds are height divided by width. 1920 x 1080 is too low, so the width becomes 1080 / (16
// / 9) = 607.5, rounded to 608, with (1920 - 608) / 2 = 656 on the left. 400 x 1200 is too tall at
// 3, so the height becomes 400 * 2.4 = 960, with 120 above.
constexpr ScreenFit kPortrait{16.0f / 9.0f, 2.4f};

INSTANTIATE_TEST_SUITE_P(
    Displays, ScreenFitTest,
    ::testing::Values(FitCase{"portrait_9_16_is_whole", kPortrait, 540, 960, {0, 0, 540, 960}},
                      FitCase{"tall_phone_is_whole", kPortrait, 1080, 2340, {0, 0, 1080, 2340}},
                      FitCase{"landscape_gets_side_bands", kPortrait, 1920, 1080, {656, 0, 608, 1080}},
                      FitCase{"low_window_gets_side_bands", kPortrait, 960, 640, {300, 0, 360, 640}},
                      FitCase{"square_4_3_gets_side_bands", kPortrait, 800, 600, {231, 0, 338, 600}},
                      FitCase{"very_tall_gets_bands_above_and_below", kPortrait, 400, 1200, {0, 120, 400, 960}},
                      FitCase{"open_fit_is_the_display", ScreenFit{}, 1920, 1080, {0, 0, 1920, 1080}},
                      FitCase{"one_pixel_display_keeps_a_pixel", kPortrait, 1, 1, {0, 0, 1, 1}}),
    [](const ::testing::TestParamInfo<FitCase>& i) { return i.param.name; });

TEST(EngineScreenFit, ScreenIsTheFittedAreaAndEveryChangeIsCounted) {
  EngineConfig config;
  config.screenWidth = 540;
  config.screenHeight = 960;
  config.screenFit = kPortrait;
  Engine engine{std::move(config)};
  EXPECT_EQ(engine.screenWidth(), 540);
  uint64_t before = engine.screenSizeVersion();

  engine.setScreenSize(1920, 1080);
  EXPECT_EQ(engine.displayWidth(), 1920);
  EXPECT_EQ(engine.screenWidth(), 608);
  EXPECT_EQ(engine.screenHeight(), 1080);
  EXPECT_EQ(engine.screenArea().x, 656);
  EXPECT_GT(engine.screenSizeVersion(), before);

  // A display that grows sideways only moves the screen: still a change, pointers map through it.
  uint64_t moved = engine.screenSizeVersion();
  // The size stays 608 x 1080, but the left edge moves from 656 to (2000 - 608) / 2 = 696.
  engine.setScreenSize(2000, 1080);
  EXPECT_EQ(engine.screenWidth(), 608);
  EXPECT_GT(engine.screenSizeVersion(), moved);
}

}  // namespace
