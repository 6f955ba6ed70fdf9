// A screen narrower than its display: the world and the canvases draw inside the screen's area,
// the surround fills the rest, and a saved picture is the whole display.
#include <gtest/gtest.h>

#include "engine/core/ScreenFit.h"
#include "engine/render/RenderFixture.h"

using namespace gftest;

namespace {

class RenderScreenAreaTest : public RenderFixture {
 protected:
  RenderScreenAreaTest() : RenderFixture(400, 200) {
    engine.setScreenFit(gf::ScreenFit{2.0f, 0});  // 100 x 200 in the middle of 400 x 200
    render->setSurround([](gf::Renderer& r) {
      r.fillRect({0, 0, float(r.width()), float(r.height())},
                 {kGreen.r / 255.0f, kGreen.g / 255.0f, kGreen.b / 255.0f, 1});
    });
  }
};

TEST_F(RenderScreenAreaTest, WorldDrawsInTheAreaAndTheSurroundAroundIt) {
  flatSprite("red", kRed, 20, 20);  // far larger than the view: it would cover the whole display
  spriteAt("red", {0, 0});
  frame();
  EXPECT_EQ(engine.screenWidth(), 100);
  EXPECT_EQ(camera->pixelWidth(), 100);
  EXPECT_TRUE(near(renderer().readPixel(200, 100), kRed)) << str(renderer().readPixel(200, 100));
  EXPECT_TRUE(near(renderer().readPixel(151, 5), kRed)) << "the area's first column";
  EXPECT_TRUE(near(renderer().readPixel(149, 100), kGreen)) << str(renderer().readPixel(149, 100));
  EXPECT_TRUE(near(renderer().readPixel(260, 190), kGreen)) << "right band";
  auto shot = renderer().capture();
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->w, 400);
}

TEST_F(RenderScreenAreaTest, CameraClearFillsOnlyTheArea) {
  frame();
  EXPECT_TRUE(near(renderer().readPixel(200, 100), kSky)) << str(renderer().readPixel(200, 100));
  EXPECT_TRUE(near(renderer().readPixel(20, 100), kGreen)) << str(renderer().readPixel(20, 100));
}

}  // namespace
