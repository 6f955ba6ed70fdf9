// Bodies as a player sees them: falling, kinematic switching, teleports from game code, sleep,
// and bodies that outlive their scene.
#include <cmath>

#include "engine/physics/PhysicsFixture.h"

using namespace gf;
using namespace gf::testing;

namespace {

class PhysicsBodyTest : public PhysicsFixture {};

TEST_F(PhysicsBodyTest, BallFallsFreelyInTheTimeGravityGives) {
  for (float h : {0.5f, 2.0f, 6.0f}) {
    GameObject* go = ball("Ball", {0, 50});
    auto* rb = go->getComponent<Rigidbody2D>();
    // The longest drop, 6 units, takes about 1.11 s, so the 5 s limit in the loop matters just for
    // a body that does not fall, which would otherwise keep the test running for good.
    double start = fixedTime();
    while (rb->position().y > 50 - h && fixedTime() - start < 5) engine.runFrame();
    // From h = g * t * t / 2: a drop of 2 takes sqrt(4 / 9.81), about 0.64 s. The crossing is
    // noticed only after a step has ended, hence the tolerance of one 0.02 s step.
    double expected = std::sqrt(2.0 * h / 9.81);
    EXPECT_NEAR(fixedTime() - start, expected, 0.02 + 1e-6) << "h = " << h;
    // The transform follows the body.
    EXPECT_NEAR(go->transform().position().y, rb->position().y, 1e-5f);
    EXPECT_NEAR(rb->velocity().y, -9.81f * (fixedTime() - start), 0.2f);
    destroy(go);
    engine.runFrame();
  }
}

TEST_F(PhysicsBodyTest, KinematicBodyIgnoresGravityUntilMadeDynamic) {
  GameObject* go = ball("Ball", {0, 5});
  auto* rb = go->getComponent<Rigidbody2D>();
  rb->setBodyType(RigidbodyType2D::Kinematic);
  EXPECT_TRUE(rb->isKinematic());
  run(1.0);
  EXPECT_FLOAT_EQ(rb->position().y, 5.0f);
  EXPECT_FLOAT_EQ(rb->velocity().length(), 0.0f);

  // Kinematic bodies still move with the velocity they are given, and push nothing back.
  rb->setVelocity({1, 0});
  run(0.5);
  EXPECT_NEAR(rb->position().x, 0.5f, 0.03f);
  EXPECT_FLOAT_EQ(rb->position().y, 5.0f);

  rb->setVelocity({0, 0});
  rb->setBodyType(RigidbodyType2D::Dynamic);
  double start = fixedTime();
  run(0.5);
  double t = fixedTime() - start;
  // The tolerance leaves room for a simulation in steps, which departs a little from the exact
  // curve.
  EXPECT_NEAR(rb->position().y, 5.0f - 0.5f * 9.81f * t * t, 0.12f);
  EXPECT_LT(rb->velocity().y, -4.0f);
}

TEST_F(PhysicsBodyTest, BodyDefinedBeforeItsSceneIsBuiltKeepsItsSettings) {
  // Settings given while the scene is under construction reach the body when it is made.
  build = [](int) {
    GameObject* go = GameObject::create("Shot");
    go->transform().setPosition({0, 3});
    auto* rb = go->addComponent<Rigidbody2D>();
    rb->setGravityScale(0);
    rb->setVelocity({2, 0});
    rb->setAngularVelocity(90);
    go->addComponent<CircleCollider2D>();
  };
  engine.scenes().loadScene(2);
  engine.runFrame();
  auto* rb = GameObject::find("Shot")->getComponent<Rigidbody2D>();
  // Fatal, since the position and speed checks below mean nothing without a body.
  ASSERT_TRUE(rb->hasBody());
  double start = fixedTime();
  float x0 = rb->position().x;
  run(1.0);
  double t = fixedTime() - start;
  // With gravity scaled to 0 and a speed of 2, the ball covers 2 units a second and keeps its
  // height.
  EXPECT_NEAR(rb->position().x - x0, 2 * t, 1e-3);
  EXPECT_NEAR(rb->position().y, 3.0f, 1e-4f);
  // Damping of 0.05 divides the spin by 1 + 0.02 * 0.05 in each 0.02 s step. After 50 steps the 90
  // degrees per second are down to about 85.6.
  EXPECT_NEAR(rb->angularVelocity(), 90.0f * std::pow(1.0f / (1.0f + 0.02f * 0.05f), t / 0.02), 0.5f);
  EXPECT_NEAR(GameObject::find("Shot")->transform().rotation(), rb->rotation(), 1e-3f);
}

TEST_F(PhysicsBodyTest, MovingTheTransformMovesTheBody) {
  ground();
  GameObject* go = ball("Ball", {0, 0.25f});
  auto* rb = go->getComponent<Rigidbody2D>();
  run(2.0);
  // A precondition for what follows: with a ball still awake, the test could not show that a
  // teleport wakes it.
  ASSERT_TRUE(rb->isSleeping()) << "a ball at rest on the ground goes to sleep";

  go->transform().setPosition({3, 4});
  engine.runFrame();
  engine.runFrame();
  EXPECT_NEAR(rb->position().x, 3.0f, 1e-4f);
  EXPECT_LT(rb->position().y, 4.0f) << "the teleported ball woke and falls";
  // Still near 4, so the fall began at the new place and not at the old one.
  EXPECT_GT(rb->position().y, 3.5f);

  // A static collider moved by game code moves too: the ground slides away under the ball.
  run(2.0);
  ASSERT_TRUE(rb->isSleeping());
  GameObject* g = GameObject::find("Ground");
  // Just the ground's transform is touched, so the sleeping ball has to be woken by the change to
  // its support.
  g->transform().setPosition({30, -0.5f});
  run(0.5);
  EXPECT_LT(rb->position().y, -0.5f) << "a sleeping ball whose support moved falls";
}

// A held ball is dragged by its transform in update while fixedUpdate spins its body: the spin
// must not put the ball back where the body last was.
TEST_F(PhysicsBodyTest, SettingTheRotationKeepsATransformMoveOfTheSameFrame) {
  GameObject* go = ball("Held", {0, 2});
  auto* rb = go->getComponent<Rigidbody2D>();
  rb->setBodyType(RigidbodyType2D::Kinematic);
  run(0.1);
  // No frame runs between this move and setRotation, so the body is still at x = 0. Copying its
  // whole pose back to the transform would undo the move.
  go->transform().setPosition({1.5f, 2, 0});
  rb->setRotation(30);
  EXPECT_NEAR(go->transform().position().x, 1.5f, 1e-5f);
  engine.runFrame();
  EXPECT_NEAR(rb->position().x, 1.5f, 1e-5f);
  EXPECT_NEAR(rb->rotation(), 30, 1e-3f);
}

TEST_F(PhysicsBodyTest, SleepingBodiesWakeWhenTheirSupportGoes) {
  GameObject* shelf = block("Shelf", {0, 0}, {4, 0.2f});
  std::vector<Rigidbody2D*> drops;
  // The shelf's top is at 0.1, so balls of radius 0.25 at height 0.35 start right on it, at x =
  // -1, 0 and 1.
  for (int i = 0; i < 3; ++i) drops.push_back(ball("Drop", {-1.0f + i, 0.35f}, 0.25f)->getComponent<Rigidbody2D>());
  run(2.0);
  for (auto* rb : drops) ASSERT_TRUE(rb->isSleeping());
  // The shelf object itself stays active; losing the collider alone must wake the balls.
  shelf->getComponent<BoxCollider2D>()->setEnabled(false);
  run(0.5);
  for (auto* rb : drops) EXPECT_LT(rb->position().y, -0.5f);
}

TEST_F(PhysicsBodyTest, ForcesImpulsesAndMass) {
  // Without gravity, the velocities below come from the pushes alone.
  Physics2D::setGravity({0, 0});
  GameObject* a = ball("Light", {0, 0});
  GameObject* b = ball("Heavy", {0, 5});
  auto* light = a->getComponent<Rigidbody2D>();
  auto* heavy = b->getComponent<Rigidbody2D>();
  heavy->setMass(4);
  EXPECT_FLOAT_EQ(light->mass(), 1.0f) << "mass is 1 unless set, whatever the collider's size";
  // An impulse changes the velocity at once by impulse / mass: 2 / 1 = 2 for the light ball and 2
  // / 4 = 0.5 for the heavy one.
  light->addForce({2, 0}, ForceMode2D::Impulse);
  heavy->addForce({2, 0}, ForceMode2D::Impulse);
  EXPECT_NEAR(light->velocity().x, 2.0f, 1e-5f);
  EXPECT_NEAR(heavy->velocity().x, 0.5f, 1e-5f);
  heavy->setVelocity({0, 0});
  for (int i = 0; i < 10; ++i) {
    heavy->addForce({4, 0});  // a force lasts one step
    // Steps the physics directly, so exactly ten steps run however long a frame is.
    Physics2D::system().step(0.02f);
  }
  // A force of 4 on a mass of 4 accelerates by 1, and ten steps of 0.02 s make 0.2.
  EXPECT_NEAR(heavy->velocity().x, 0.2f, 1e-4f);
  light->setFreezeRotation(true);
  light->addTorque(5, ForceMode2D::Impulse);
  EXPECT_FLOAT_EQ(light->angularVelocity(), 0.0f);
}

TEST_F(PhysicsBodyTest, PersistentBodiesMoveIntoTheNextScenesWorld) {
  // The argument is the number of the scene being built. Just scene 2 gets ground, so the ball can
  // come to rest only after the move.
  build = [](int i) {
    if (i == 2) {
      GameObject* g = GameObject::create("Ground2");
      g->transform().setPosition({0, -0.5f});
      g->addComponent<BoxCollider2D>()->setSize({20, 1});
    }
  };
  GameObject* keeper = ball("Keeper", {0, 3});
  dontDestroyOnLoad(keeper);
  run(0.2);
  engine.scenes().loadScene(2);
  run(2.0);
  auto* rb = keeper->getComponent<Rigidbody2D>();
  ASSERT_TRUE(rb->hasBody());
  // The ground's top is at 0, so a ball of radius 0.25 rests with its centre at 0.25.
  EXPECT_NEAR(rb->position().y, 0.25f, 0.02f) << "it lands on the new scene's ground";
  // One world is left, so the world of the scene before did not stay behind with the moved body.
  EXPECT_EQ(Physics2D::system().worldCount(), 1u);
}

}  // namespace
