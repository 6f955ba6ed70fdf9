// Continuous collision: a fast body in continuous mode stops at a thin moving body instead of
// passing through it, however late it was switched to continuous (Box2D searches times of impact
// only among contacts it knows can have one).
#include "engine/physics/PhysicsFixture.h"

using namespace gf;
using namespace gf::testing;

namespace {

struct Case {
  const char* name;
  bool continuousFromTheStart;  // else switched on once the ball's touch with the plate exists
  bool continuous;              // the mode the shot is fired in
};

class PhysicsContinuousTest : public PhysicsFixture, public ::testing::WithParamInterface<Case> {};

TEST_P(PhysicsContinuousTest, FastShotMeetsAThinDynamicPlateOnlyWhenContinuous) {
  const Case& c = GetParam();
  // A plate 2 cm thick that floats, and a small ball close enough that Box2D pairs them.
  GameObject* plate = GameObject::create("Plate");
  plate->transform().setPosition({0, 5});
  auto* plateBody = plate->addComponent<Rigidbody2D>();
  plateBody->setGravityScale(0);
  plate->addComponent<BoxCollider2D>()->setSize({0.02f, 2});
  GameObject* shot = ball("Shot", {-0.2f, 5}, 0.05f);
  auto* body = shot->getComponent<Rigidbody2D>();
  body->setGravityScale(0);
  if (c.continuousFromTheStart) body->setCollisionDetectionMode(CollisionDetectionMode2D::Continuous);
  listen(shot);
  engine.runFrame();
  engine.runFrame();

  body->setCollisionDetectionMode(c.continuous ? CollisionDetectionMode2D::Continuous
                                               : CollisionDetectionMode2D::Discrete);
  body->setVelocity({200, 0});  // 4 m a step: far past the plate in one step
  run(0.1);
  if (c.continuous) {
    EXPECT_EQ(count("Shot enter Plate"), 1);
    EXPECT_LT(body->position().x, plateBody->position().x);
    EXPECT_GT(plateBody->velocity().x, 0.0f);  // the plate took the blow
  } else {
    EXPECT_EQ(count("Shot enter Plate"), 0);
    EXPECT_GT(body->position().x, 1.0f);  // through it
  }
}

INSTANTIATE_TEST_SUITE_P(Modes, PhysicsContinuousTest,
                         ::testing::Values(Case{"ContinuousFromTheStart", true, true},
                                           Case{"SwitchedOnWhileTouching", false, true},
                                           Case{"SwitchedOffWhileTouching", true, false},
                                           Case{"NeverContinuous", false, false}),
                         [](const ::testing::TestParamInfo<Case>& p) { return std::string(p.param.name); });

}  // namespace
