// A canvas lays out in the canvas size the game gives its engine, scaled to the screen; without
// one it lays out in screen pixels. A headless screen left unset is the canvas size.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace {

struct SizeCase {
  const char* name;
  gf::Vec2 canvasSize;
  int screenWidth, screenHeight;
  int expectedWidth, expectedHeight;  // the engine's screen
  float scale;                        // screen pixels per canvas unit
  float dragPixels;                   // a drag threshold of 10 on this screen
};

class UiCanvasSizeTest : public ::testing::TestWithParam<SizeCase> {};

TEST_P(UiCanvasSizeTest, CanvasScalesTheGamesSizeToTheScreen) {
  const SizeCase& c = GetParam();
  gf::EngineConfig config;
  config.canvasSize = c.canvasSize;
  config.screenWidth = c.screenWidth;
  config.screenHeight = c.screenHeight;
  gf::Engine engine{std::move(config)};
  EXPECT_EQ(engine.screenWidth(), c.expectedWidth);
  EXPECT_EQ(engine.screenHeight(), c.expectedHeight);
  gf::EventSystem* events = gf::EventSystem::install(engine);
  auto* canvas = gf::GameObject::createWith<gf::RectTransform>("Canvas")->addComponent<gf::Canvas>();
  canvas->updateLayout();
  EXPECT_FLOAT_EQ(canvas->scaleFactor(), c.scale);
  EXPECT_FLOAT_EQ(events->threshold(), c.dragPixels);
}

INSTANTIATE_TEST_SUITE_P(Sizes, UiCanvasSizeTest,
                         ::testing::Values(SizeCase{"HalfTheCanvas", {1080, 1920}, 540, 960, 540, 960, 0.5f, 5},
                                           SizeCase{
                                               "ScreenLeftUnsetIsTheCanvas", {1080, 1920}, 0, 0, 1080, 1920, 1, 10},
                                           SizeCase{"NoCanvasSizeLaysOutInPixels", {}, 540, 960, 540, 960, 1, 10}),
                         [](const ::testing::TestParamInfo<SizeCase>& i) { return std::string(i.param.name); });

}  // namespace
