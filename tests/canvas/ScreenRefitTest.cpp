// A window that changes size during a level: the camera refits at once by the tall-screen rule,
// the side walls move to just outside the new edges and the drag stops at the new edge; in a
// landscape window the game keeps its portrait screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "support/GameHarness.h"

namespace {

struct RefitCase {
  std::string name;
  int w, h;
  float size;  // the camera's orthographic size after the refit
};

class ScreenRefit : public ::testing::TestWithParam<RefitCase> {};

std::vector<float> wallXs() {
  std::vector<float> xs;
  for (gf::GameObject* w : gf::GameObject::findGameObjectsWithTag("Wall")) xs.push_back(w->transform().position().x);
  std::sort(xs.begin(), xs.end());
  return xs;
}

TEST_P(ScreenRefit, CameraWallsAndDragFollowTheWindow) {
  const RefitCase& c = GetParam();
  gftest::GameHarness h(540, 960, false);
  h.play(1, {}, 0.8);
  ASSERT_EQ(wallXs().size(), 2u);
  h.engine().setScreenSize(c.w, c.h);
  h.frames(2);
  gf::Camera* cam = gf::Camera::main();
  ASSERT_TRUE(cam);
  EXPECT_NEAR(cam->orthographicSize, c.size, 1e-3f);
  float edge = cam->screenToWorld({float(h.engine().screenWidth()), 0}).x;
  EXPECT_NEAR(edge, 2.8125f, 0.01f) << "the portrait game is always as wide";
  auto walls = wallXs();
  ASSERT_EQ(walls.size(), 2u);
  EXPECT_NEAR(walls[0], -edge - 0.735f, 1e-3f);
  EXPECT_NEAR(walls[1], edge + 0.735f, 1e-3f);

  // A drag far past the right edge stops 0.225 inside it.
  gf::GameObject* ball = gf::GameObject::findWithTag("Ball");
  ASSERT_TRUE(ball);
  float y = h.engine().screenHeight() * 0.6f;
  h.drag({h.engine().screenWidth() * 0.5f, y}, {h.engine().screenWidth() * 3.0f, y}, 8);
  EXPECT_NEAR(ball->transform().position().x, edge - 0.225f, 0.02f);
}

INSTANTIATE_TEST_SUITE_P(Windows, ScreenRefit,
                         ::testing::Values(RefitCase{"taller_phone", 540, 1170, 6.09375f},
                                           RefitCase{"landscape", 1920, 1080, 5.0f},
                                           RefitCase{"low_window", 960, 640, 5.0f}),
                         [](const ::testing::TestParamInfo<RefitCase>& i) { return i.param.name; });

}  // namespace
