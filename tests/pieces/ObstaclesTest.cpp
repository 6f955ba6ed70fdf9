// The moving and interactive pieces as a player meets them: bounce pads, platforms a ball moves,
// oscillating and stepwise platforms, pendulums, portals and the platform the player drags.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/GameManager.h"
#include "core/LevelControl.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Transform.h"
#include "pieces/BallControl.h"
#include "pieces/CollisionMoveObjectControl.h"
#include "pieces/Pendulum.h"
#include "pieces/PieceLevels.h"
#include "pieces/RotateAndMove.h"
#include "scenes/LevelAutoplay.h"

using namespace glassfall;

namespace {

gf::Rigidbody2D* bodyOf(const std::string& name) {
  gf::GameObject* go = gf::GameObject::find(name);
  return go ? go->getComponent<gf::Rigidbody2D>() : nullptr;
}

// Runs frames for `seconds`, calling `each` after every frame.
template <class Fn>
void watch(gftest::GameHarness& game, double seconds, Fn each) {
  for (int i = 0; i < int(seconds * 60); ++i) {
    game.frames(1);
    each();
  }
}

// --- Bounce pad -------------------------------------------------------------------------------

struct BounceCase {
  std::string name;
  float padY;  // the ball waits at 3.6 and falls onto the pad
};

class BouncePadTest : public ::testing::TestWithParam<BounceCase> {};

TEST_P(BouncePadTest, SetsTheSpeedItGivesWhateverTheFall) {
  gftest::PieceLevels level;
  level.load(R"({"name": "Pad", "prefab": "BouncePad", "position": [0, )" + std::to_string(GetParam().padY) +
             R"(], "components": {"BouncePlatformControl": {"bounceAmount": 7}}})");
  ASSERT_TRUE(LevelAutoplay::dropAt(0));
  auto* ball = bodyOf("Ball");
  float fastestUp = 0, fastestDown = 0;
  watch(level.game, 2.5, [&] {
    fastestUp = std::max(fastestUp, ball->velocity().y);
    if (fastestUp == 0) fastestDown = std::min(fastestDown, ball->velocity().y);
  });
  EXPECT_NEAR(fastestUp, 7, 0.25) << "came down at " << -fastestDown;
}

INSTANTIATE_TEST_SUITE_P(Falls, BouncePadTest,
                         ::testing::Values(BounceCase{"FromHighUp", -4.1f}, BounceCase{"FromJustAbove", 3.05f}),
                         gftest::CaseName());

// --- Platform a ball moves ----------------------------------------------------------------------

struct RideCase {
  std::string name;
  float start, speed, destination;
};

class BallMovedPlatformTest : public ::testing::TestWithParam<RideCase> {};

// It stops where it reaches its destination in its direction of travel, whichever side of zero
// that is.
TEST_P(BallMovedPlatformTest, CarriesTheBallToItsDestinationAndStaysThere) {
  const RideCase& c = GetParam();
  gftest::PieceLevels level;
  level.load(R"({"name": "Mover", "prefab": "BallMovedPlatform", "position": [)" + std::to_string(c.start) +
             R"(, 0], "scale": [1.5, 1], "components": {"CollisionMoveObjectControl": {"destination": )" +
             std::to_string(c.destination) + R"(, "speed": )" + std::to_string(c.speed) + "}}}");
  auto* mover = level.component<CollisionMoveObjectControl>("Mover");
  level.game.advance(1.0);
  EXPECT_FALSE(mover->move) << "nothing moves it before a ball lands";
  ASSERT_TRUE(LevelAutoplay::dropAt(c.start));
  level.game.advance(1.5);
  EXPECT_TRUE(mover->move);
  auto* ball = bodyOf("Ball");
  EXPECT_EQ(ball->sharedMaterial(), mover->frictionMaterial) << "the ball grips while it rides";
  level.game.advance(std::fabs(c.destination - c.start) / std::fabs(c.speed));
  float x = bodyOf("Mover")->position().x;
  EXPECT_TRUE(mover->moveFinished);
  EXPECT_NEAR(x, c.destination, 0.02f);
  EXPECT_EQ(c.speed < 0 ? x <= c.destination : x >= c.destination, true) << x;
  EXPECT_EQ(ball->sharedMaterial(), mover->BallMaterial) << "the ball's own surface comes back";
  level.game.advance(2.0);
  EXPECT_FLOAT_EQ(bodyOf("Mover")->position().x, x) << "it stays where it stopped";
}

INSTANTIATE_TEST_SUITE_P(Rides, BallMovedPlatformTest,
                         ::testing::Values(RideCase{"LeftPastZero", 0, -0.8f, -2},
                                           RideCase{"RightToANegativeDestination", -2.2f, 0.8f, -1},
                                           RideCase{"LeftToAPositiveDestination", 2.0f, -0.8f, 0.8f}),
                         gftest::CaseName());

// --- Moving, stepwise ---------------------------------------------------------------------------

TEST(MovingPlatformTest, TurnsAtItsOriginPlusAndMinusItsDistance) {
  gftest::PieceLevels level;
  level.load(R"({"name": "Slider", "prefab": "MovingPlatform", "position": [0, 0],
                 "components": {"MovingPlatform": {"distance": 2, "moveSpeed": 2}}})");
  auto* slider = bodyOf("Slider");
  float least = 0, most = 0;
  watch(level.game, 5.0, [&] {
    least = std::min(least, slider->position().x);
    most = std::max(most, slider->position().x);
  });
  EXPECT_NEAR(least, -2, 0.05);
  EXPECT_NEAR(most, 2, 0.05);
  EXPECT_NEAR(slider->position().y, 0, 1e-4) << "only along its axis";
}

TEST(StepRotatorTest, TurnsByItsStepAfterEachGap) {
  gftest::PieceLevels level;
  level.load(R"({"name": "Step", "prefab": "StepRotator", "position": [0, 0], "rotation": 10,
                 "components": {"IntervalRotation": {"gap": 1, "angleToAdd": 45}}})");
  auto* step = bodyOf("Step");
  level.game.advance(0.9);
  EXPECT_NEAR(step->rotation(), 10, 0.01) << "still during the first gap";
  level.game.advance(0.7);
  EXPECT_NEAR(step->rotation(), 55, 0.01) << "one step after the first gap and turn";
  level.game.advance(1.5);
  EXPECT_NEAR(step->rotation(), 100, 0.01);
}

// --- Pendulum -----------------------------------------------------------------------------------

struct PendulumCase {
  std::string name;
  float angle, speed, expected;  // degrees, degrees per second
};

class PendulumTest : public ::testing::TestWithParam<PendulumCase> {};

TEST_P(PendulumTest, IsDrivenOnlyInsideItsPushRange) {
  gftest::PieceLevels level;
  level.load(R"({"name": "Swing", "prefab": "Pendulum", "position": [1.5, 2],
                 "components": {"Pendulum": {"LeftPushRange": -30, "RightPushRange": 30, "velocityThreshold": 60}}})");
  auto* body = bodyOf("Swing");
  body->setRotation(GetParam().angle);
  body->setAngularVelocity(GetParam().speed);
  level.component<Pendulum>("Swing")->fixedUpdate();
  EXPECT_NEAR(body->angularVelocity(), GetParam().expected, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Swings, PendulumTest,
                         ::testing::Values(PendulumCase{"RightTooSlowIsRaised", 10, 30, 60},
                                           PendulumCase{"RightFastEnoughIsLeft", 10, 90, 90},
                                           PendulumCase{"LeftTooSlowIsRaised", -10, -30, -60},
                                           PendulumCase{"BeyondTheRangeSwingsFree", 40, 30, 30},
                                           PendulumCase{"SwingingBackIsLeft", 10, -30, -30}),
                         gftest::CaseName());

TEST(PendulumSwingTest, NeverLosesItsSwing) {
  gftest::PieceLevels level;
  level.load(R"({"name": "Swing", "prefab": "Pendulum", "position": [1.5, 2], "rotation": 40})");
  auto* body = bodyOf("Swing");
  level.game.advance(20);
  float least = 0, most = 0;
  watch(level.game, 4, [&] {
    least = std::min(least, std::remainder(body->rotation(), 360.0f));
    most = std::max(most, std::remainder(body->rotation(), 360.0f));
  });
  EXPECT_LT(least, -20);
  EXPECT_GT(most, 20);
}

// --- Portal -------------------------------------------------------------------------------------

struct PortalCase {
  std::string name;
  float dropX;
  bool moved;
};

class PortalTest : public ::testing::TestWithParam<PortalCase> {};

TEST_P(PortalTest, AnEntrySendsTheBallToItsExitKeepingItsSpeed) {
  gftest::PieceLevels level;
  level.load(R"({"name": "In", "prefab": "PortalIn", "position": [-1.5, 1],
                 "components": {"PortalControl": {"OutPortal": "Out"}}},
                {"name": "Out", "prefab": "PortalOut", "position": [1.5, -1]})");
  ASSERT_TRUE(LevelAutoplay::dropAt(GetParam().dropX));
  auto* ball = bodyOf("Ball");
  gf::Vec2 last = ball->position(), lastVelocity = ball->velocity();
  bool jumped = false;
  watch(level.game, 1.5, [&] {
    if (std::fabs(ball->position().x - last.x) > 1) {
      jumped = true;
      EXPECT_NEAR(ball->position().x, 1.5f, 0.1f);
      EXPECT_NEAR(ball->velocity().y, lastVelocity.y, 0.5f) << "the speed is kept";
    }
    last = ball->position();
    lastVelocity = ball->velocity();
  });
  EXPECT_EQ(jumped, GetParam().moved);
}

INSTANTIATE_TEST_SUITE_P(Portals, PortalTest,
                         ::testing::Values(PortalCase{"ThroughTheEntry", -1.5f, true},
                                           PortalCase{"ThroughTheExit", 1.5f, false}),
                         gftest::CaseName());

// --- Player-driven platform ---------------------------------------------------------------------

struct DragCase {
  std::string name;
  float pixels;  // sideways drag on a 540-pixel-wide screen
  float expected;
};

class DragPlatformTest : public ::testing::TestWithParam<DragCase> {};

TEST_P(DragPlatformTest, TurnsWithinItsRangeMadeAbsoluteAtStart) {
  gftest::PieceLevels level;
  level.load(R"({"name": "Drag", "prefab": "DragPlatform", "position": [0, 0], "rotation": 10,
                 "components": {"RotateAndMove": {"MinAngle": -30, "MaxAngle": 30}}})");
  auto* drag = level.component<RotateAndMove>("Drag");
  EXPECT_FLOAT_EQ(drag->MinAngle, -20);
  EXPECT_FLOAT_EQ(drag->MaxAngle, 40);
  // Pressed first, as a finger that rests before it moves: the whole motion then counts.
  gf::ScriptedPointer::down({270, 600});
  level.game.frames(2);
  level.game.drag({270, 600}, {270 + GetParam().pixels, 600}, 12);
  EXPECT_NEAR(bodyOf("Drag")->rotation(), GetParam().expected, 0.01);
}

INSTANTIATE_TEST_SUITE_P(Drags, DragPlatformTest,
                         ::testing::Values(DragCase{"FarRightStopsAtTheLeastAngle", 300, -20},
                                           DragCase{"FarLeftStopsAtTheMostAngle", -300, 40},
                                           // 10 px on a 960-px-tall screen count as 20 of a 1920-px one: 5 degrees
                                           DragCase{"ALittleRightTurnsClockwise", 10, 5}),
                         gftest::CaseName());

TEST(DragPlatformSpawnTest, BallsSpawnAboveItAndItStopsWhenTheAppPauses) {
  gftest::PieceLevels level;
  level.load(R"({"name": "Drag", "prefab": "DragPlatform", "position": [0, 0],
                 "components": {"RotateAndMove": {"CanRotate": false, "CanMove": true}}})",
             R"("numberOfBall": 2, "ballRequired": 1, "spawnOnRotableObject": true, "RotableObject": "Drag")");
  level.game.drag({270, 600}, {370, 600}, 10);  // the ball follows and drops
  float x = bodyOf("Drag")->position().x;
  EXPECT_GT(x, 0.5f) << "the drag slid it right";
  level.game.advance(0.7);
  auto balls = gf::GameObject::findObjectsOfType<BallControl>();
  ASSERT_EQ(balls.size(), 2u);
  EXPECT_NEAR(balls[1]->transform()->position().x, x, 1e-4) << "the next ball waits above the platform";

  auto* drag = level.component<RotateAndMove>("Drag");
  gf::ScriptedPointer::down({270, 600});
  level.game.frames(3);
  EXPECT_TRUE(drag->_isRotating);
  level.game.engine().setApplicationPaused(true);
  EXPECT_FALSE(drag->_isRotating);
  level.game.engine().setApplicationPaused(false);
  gf::ScriptedPointer::up({270, 600});
  level.game.frames(1);
}

}  // namespace
