// The rubbed-away cover: every point within reach of a stroke goes, however far apart the pointer
// samples were; the share is counted by cells; a reset brings everything back.
#include <gtest/gtest.h>

#include "engine/render/ErasableLayer.h"

namespace {

TEST(ErasableLayerTest, AFastStrokeLeavesNoGapsBetweenItsSamples) {
  gf::ErasableLayer layer(400, 200, 4);
  EXPECT_FLOAT_EQ(layer.erasedFraction(), 0);
  layer.eraseSegment({10, 100}, {370, 100}, 12);  // two samples, 360 pixels apart
  for (float x = 10; x <= 370; x += 4) {
    EXPECT_FALSE(layer.covered({x, 100})) << x;
    EXPECT_FALSE(layer.covered({x, 109})) << x;
  }
  EXPECT_TRUE(layer.covered({200, 130})) << "nothing beyond the brush";
  EXPECT_TRUE(layer.covered({390, 100})) << "nor past the round end of the stroke";
  // A band 360 long and 24 wide with round ends, of a 400 x 200 picture.
  EXPECT_NEAR(layer.erasedFraction(), (360 * 24 + 3.1416 * 144) / (400.0 * 200.0), 0.01);
}

TEST(ErasableLayerTest, RubbingTheSamePlaceAgainCountsOnceAndResetCoversAll) {
  gf::ErasableLayer layer(100, 100, 5);
  layer.eraseSegment({50, 50}, {50, 50}, 20);
  float once = layer.erasedFraction();
  layer.eraseSegment({50, 50}, {51, 50}, 20);
  EXPECT_NEAR(layer.erasedFraction(), once, 0.011);
  for (float y = 0; y <= 100; y += 10) layer.eraseSegment({-20, y}, {120, y}, 8);
  EXPECT_FLOAT_EQ(layer.erasedFraction(), 1) << "strokes off the picture are clipped, not an error";
  layer.reset();
  EXPECT_FLOAT_EQ(layer.erasedFraction(), 0);
  EXPECT_TRUE(layer.covered({50, 50}));
  EXPECT_EQ(layer.update(nullptr), nullptr) << "without a renderer there is only the measure";
}

}  // namespace
