// The camera's mapping between Input's screen pixels (bottom-left origin) and world units, on the
// screens players have, tall phones included.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderFixture.h"
#include "engine/scene/GameObject.h"

using namespace gf;

namespace {

// Checks the camera's mapping between pixels and world units, which camera main() returns and how
// size() reacts to the screen's shape. The parameterised test takes screen size, camera position
// and minimum width from the table below, round-trips points in both directions, then ties the
// screen's corners to the view's edges. The other tests change one engine step by step, so their
// expectations depend on the lines before them.
struct ScreenCase {
  const char* name;
  int w, h;
  Vec2 cameraAt;
  float minWidth;
};

class RenderCameraTest : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(RenderCameraTest, ScreenAndWorldMapBothWays) {
  const ScreenCase c = GetParam();
  Engine engine{gftest::headlessConfig(c.w, c.h)};
  GameObject* go = GameObject::create("Camera");
  go->transform().setPosition({c.cameraAt, -10});
  auto* cam = go->addComponent<Camera>();
  cam->minVisibleWidth = c.minWidth;

  // Points are offsets from the camera. {13, -7} is outside the view in all six cases, as the
  // widest view reaches 8.9 units sideways and the tallest 6.25 down, so a mapping that clamped
  // would fail here.
  for (Vec2 world : {Vec2{0, 0}, Vec2{-2.5f, 4.1f}, Vec2{2.2f, -4.9f}, Vec2{13, -7}}) {
    Vec2 back = cam->screenToWorld(cam->worldToScreen(world + c.cameraAt));
    EXPECT_NEAR(back.x, world.x + c.cameraAt.x, 1e-4f);
    EXPECT_NEAR(back.y, world.y + c.cameraAt.y, 1e-4f);
  }
  for (Vec2 screen : {Vec2{0, 0}, Vec2{float(c.w), float(c.h)}, Vec2{17, 1234}}) {
    Vec2 back = cam->worldToScreen(cam->screenToWorld(screen));
    EXPECT_NEAR(back.x, screen.x, 1e-2f);
    EXPECT_NEAR(back.y, screen.y, 1e-2f);
  }

  // The edges of the screen are the edges of the view, bottom-left origin, y up.
  float size = cam->size();
  // size() is half the view's height, so the aspect ratio gives half its width: 5 * 1080 / 2340 is
  // about 2.31.
  float halfW = size * c.w / c.h;
  Vec2 bottomLeft = cam->screenToWorld({0, 0});
  Vec2 topRight = cam->screenToWorld({float(c.w), float(c.h)});
  EXPECT_NEAR(bottomLeft.x, c.cameraAt.x - halfW, 1e-4f);
  EXPECT_NEAR(bottomLeft.y, c.cameraAt.y - size, 1e-4f);
  EXPECT_NEAR(topRight.y, c.cameraAt.y + size, 1e-4f);
  // The renderer's pixels have y down.
  EXPECT_NEAR(cam->worldToPixel({c.cameraAt.x, c.cameraAt.y + size}).y, 0, 1e-3f);

  // With 5.625 asked, 1080 x 2340 needs size 2.8125 * 2340 / 1080 = 6.09, while 1920 x 1080 would
  // need just 1.58 and so stays at 5.
  if (c.minWidth > 0) {
    EXPECT_GE(2 * halfW, c.minWidth - 1e-4f) << "the sides are never cropped";
    EXPECT_GE(size, 5.0f - 1e-5f) << "and the height never shrinks";
  } else {
    EXPECT_FLOAT_EQ(size, 5.0f);
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, RenderCameraTest,
                         ::testing::Values(ScreenCase{"SmallPhone", 540, 960, {0, 0}, 0},
                                           ScreenCase{"FullHdPhoneCameraOffCentre", 1080, 1920, {1.5f, -2}, 0},
                                           ScreenCase{"TallPhone", 1080, 2340, {0, 0}, 0},
                                           ScreenCase{"TallPhoneKeepingTheWidth", 1080, 2340, {0, 3}, 5.625f},
                                           ScreenCase{"TallerPhoneKeepingTheWidth", 1440, 3200, {-4, 0}, 5.625f},
                                           ScreenCase{"LandscapeKeepingTheWidth", 1920, 1080, {0, 0}, 5.625f}),
                         [](const ::testing::TestParamInfo<ScreenCase>& i) { return std::string(i.param.name); });

TEST(RenderCameraMainTest, MainCameraIsTheTaggedOneElseTheFirstOnScreen) {
  Engine engine{gftest::headlessConfig(540, 960)};
  EXPECT_EQ(Camera::main(), nullptr);
  auto* first = GameObject::create("a")->addComponent<Camera>();
  auto* tagged = GameObject::create("b")->addComponent<Camera>();
  EXPECT_EQ(Camera::main(), first);
  tagged->gameObject()->tag = "MainCamera";
  EXPECT_EQ(Camera::main(), tagged);
  tagged->setEnabled(false);
  EXPECT_EQ(Camera::main(), first);
  destroy(first->gameObject());
  // A frame runs after destroy() before main() is asked again. The tagged camera still exists but
  // is disabled, so nothing is left to return.
  engine.runFrame();
  EXPECT_EQ(Camera::main(), nullptr);
}

TEST(RenderCameraMainTest, TallScreenGrowsTheHeightSoTheWidthStays) {
  Engine engine{gftest::headlessConfig(1080, 2340)};
  auto* cam = GameObject::create("c")->addComponent<Camera>();
  EXPECT_FLOAT_EQ(cam->size(), 5.0f);
  cam->minVisibleWidth = 5.625f;  // 9:16 at size 5
  EXPECT_NEAR(cam->size(), 5.625f * 0.5f * 2340 / 1080, 1e-4f);
  // No frame runs between the resize and the check, so size() has to work from the current screen:
  // 2.8125 * 1920 / 1080 = 5.
  engine.setScreenSize(1080, 1920);
  EXPECT_NEAR(cam->size(), 5.0f, 1e-4f) << "a 9:16 screen needs no growth";
}

}  // namespace
