// Contact messages: who hears them, how often, what they carry, layers, and game code that
// destroys or switches things off while being told.
#include "engine/physics/PhysicsFixture.h"

using namespace gf;
using namespace gf::testing;

namespace {

class PhysicsContactTest : public PhysicsFixture {};

TEST_F(PhysicsContactTest, TriggerReportsEnterOnceAndExitOnce) {
  GameObject* star = block("Star", {0, 0}, {2, 0.5f});
  star->getComponent<BoxCollider2D>()->setIsTrigger(true);
  listen(star, true);
  GameObject* b = ball("Ball", {0, 2}, 0.2f);
  listen(b);
  run(2.0);
  EXPECT_EQ(count("Star trigger-enter Ball"), 1);
  EXPECT_EQ(count("Star trigger-exit Ball"), 1);
  EXPECT_EQ(count("Ball trigger-enter Star"), 1);
  EXPECT_EQ(count("Ball trigger-exit Star"), 1);
  EXPECT_GE(count("Star trigger-stay Ball"), 1) << "the ball takes several steps to pass";
  EXPECT_EQ(count("Ball enter Star"), 0) << "a trigger is no collision";
  EXPECT_LT(b->transform().position().y, -2.0f) << "the ball passed through";
  // Order: enter, stays, exit.
  auto first = std::find(log.begin(), log.end(), "Star trigger-enter Ball");
  auto last = std::find(log.begin(), log.end(), "Star trigger-exit Ball");
  EXPECT_LT(first, last);
}

TEST_F(PhysicsContactTest, CollisionReachesTheColliderAndItsBodysObject) {
  GameObject* g = ground();
  listen(g);
  // A glass: the body on the root, the rim collider on a child without a body of its own.
  GameObject* glass = GameObject::create("Glass");
  glass->transform().setPosition({0, 2});
  auto* rb = glass->addComponent<Rigidbody2D>();
  GameObject* rim = GameObject::create("Rim", &glass->transform());
  rim->transform().setLocalPosition({0, -0.2f});
  auto* rimCollider = rim->addComponent<BoxCollider2D>();
  rimCollider->setSize({0.6f, 0.1f});
  listen(glass);
  listen(rim);
  Collision2D seen{};
  Vec2 impact;
  g->getComponent<ContactLog>()->onEnter = [&](const Collision2D& c) {
    seen = c;
    impact = c.relativeVelocity;
  };
  run(1.5);
  EXPECT_EQ(count("Rim enter Ground"), 1);
  EXPECT_EQ(count("Glass enter Ground"), 1) << "the body's object hears its child's collider";
  EXPECT_EQ(count("Ground enter Rim"), 1) << "the other side names the collider's object";
  EXPECT_EQ(rimCollider->attachedRigidbody(), rb);
  EXPECT_EQ(seen.collider, rimCollider);
  EXPECT_EQ(seen.rigidbody, rb);
  EXPECT_EQ(seen.otherRigidbody, nullptr);
  EXPECT_EQ(seen.otherCollider, g->getComponent<BoxCollider2D>());
  EXPECT_EQ(seen.gameObject, rim);
  // Fell about 1.95 m: hit at about 6.2 m/s, told as the rim's speed relative to the ground.
  EXPECT_NEAR(impact.length(), std::sqrt(2 * 9.81f * 1.95f), 0.4f);
  EXPECT_LT(impact.y, 0.0f);
  ASSERT_GE(seen.contactCount(), 1);
  EXPECT_NEAR(seen.getContact(0).normal.y, -1.0f, 1e-3f) << "the ground is told the normal pointing at it";
  EXPECT_NEAR(seen.getContact(0).point.y, 0.0f, 0.05f);
}

TEST_F(PhysicsContactTest, LayerMatrixStopsCollisions) {
  struct Case {
    bool ignore;
    bool landed;
  };
  for (Case c : {Case{false, true}, Case{true, false}}) {
    log.clear();
    GameObject* g = ground();
    g->layer = 9;
    GameObject* b = ball("Ball", {0, 2});
    b->layer = 8;
    listen(b);
    Physics2D::ignoreLayerCollision(8, 9, c.ignore);
    EXPECT_EQ(Physics2D::getIgnoreLayerCollision(9, 8), c.ignore);
    run(1.5);
    EXPECT_EQ(count("Ball enter Ground") == 1, c.landed) << "ignore " << c.ignore;
    EXPECT_EQ(b->transform().position().y > 0, c.landed) << "ignore " << c.ignore;
    destroy(b);
    destroy(g);
    engine.runFrame();
  }
  // A resting ball moved to an ignored layer at run time drops through.
  Physics2D::ignoreLayerCollision(8, 9, false);
  GameObject* g = ground();
  g->layer = 9;
  GameObject* b = ball("Ball", {0, 0.3f});
  run(1.0);
  ASSERT_GT(b->transform().position().y, 0.2f);
  Physics2D::ignoreLayerCollision(8, 9, true);
  b->layer = 8;
  run(1.0);
  EXPECT_LT(b->transform().position().y, -1.0f);
}

TEST_F(PhysicsContactTest, GameCodeMayDestroyOrSwitchOffInsideACallback) {
  enum class Action { Destroy, DestroyImmediate, DisableCollider, DeactivateObject };
  for (Action action : {Action::Destroy, Action::DestroyImmediate, Action::DisableCollider, Action::DeactivateObject}) {
    log.clear();
    GameObject* g = ground();
    listen(g);
    // Two balls land in the same step: the first callback may kill what the second one names.
    GameObject* a = ball("A", {-0.3f, 1});
    GameObject* b = ball("B", {0.3f, 1});
    listen(a);
    listen(b);
    Ref<GameObject> ra(a), rbRef(b);
    g->getComponent<ContactLog>()->onEnter = [&](const Collision2D& c) {
      GameObject* other = c.gameObject;
      switch (action) {
        case Action::Destroy:
          destroy(other);
          destroy(other == a ? b : a);
          break;
        case Action::DestroyImmediate: Engine::get().destroyImmediate(other); break;
        case Action::DisableCollider: other->getComponent<CircleCollider2D>()->setEnabled(false); break;
        case Action::DeactivateObject: other->setActive(false); break;
      }
    };
    run(1.5);
    int enters = count("Ground enter A") + count("Ground enter B");
    EXPECT_GE(enters, 1) << static_cast<int>(action);
    if (action == Action::Destroy || action == Action::DestroyImmediate) {
      EXPECT_FALSE(ra) << static_cast<int>(action);
      EXPECT_FALSE(rbRef) << static_cast<int>(action);
    } else if (action == Action::DisableCollider) {
      // Switched off: they fall through the ground instead of resting on it.
      EXPECT_LT(a->transform().position().y, 0.0f);
      EXPECT_LT(b->transform().position().y, 0.0f);
    } else {
      EXPECT_FALSE(a->getComponent<Rigidbody2D>()->hasBody()) << "an inactive object leaves the world";
      EXPECT_FALSE(b->getComponent<Rigidbody2D>()->hasBody());
      EXPECT_EQ(count("A exit Ground") + count("B exit Ground"), 0) << "nothing is told to inactive objects";
    }
    if (ra) destroy(ra.get());
    if (rbRef) destroy(rbRef.get());
    destroy(g);
    engine.runFrame();
  }
}

TEST_F(PhysicsContactTest, StayIsSentWhileTouchingAndStopsWhenAsleep) {
  ground();
  GameObject* b = ball("Ball", {0, 0.5f});
  listen(b, true);
  run(0.5);
  int early = count("Ball stay Ground");
  EXPECT_GT(early, 3);
  run(3.0);
  int later = count("Ball stay Ground");
  ASSERT_TRUE(b->getComponent<Rigidbody2D>()->isSleeping());
  run(1.0);
  EXPECT_EQ(count("Ball stay Ground"), later) << "no stays for a sleeping body";
  EXPECT_EQ(count("Ball exit Ground"), 0);
  EXPECT_TRUE(
      b->getComponent<CircleCollider2D>()->isTouching(*GameObject::find("Ground")->getComponent<BoxCollider2D>()));
}

TEST_F(PhysicsContactTest, StaysFollowListenersAddedAndRemovedDuringTheTouch) {
  ground();
  GameObject* b = ball("Ball", {-3, 0.3f});
  b->getComponent<Rigidbody2D>()->setVelocity({2, 0});  // rolls along: never asleep
  run(0.1);                                             // touching, and no one listens to stays yet
  ContactLog* l = listen(b, true);
  run(0.2);
  EXPECT_GT(count("Ball stay Ground"), 3) << "a listener added during the touch hears its stays";
  destroy(l);
  engine.runFrame();  // the listener goes at the end of the frame
  int heard = count("Ball stay Ground");
  run(0.2);
  EXPECT_EQ(count("Ball stay Ground"), heard) << "no stays once the listener is gone";
  // A second listener, then the first kind again: the object keeps asking while either is there.
  listen(b, true);
  ContactLog* quiet = b->addComponent<ContactLog>();
  run(0.1);
  int again = count("Ball stay Ground");
  EXPECT_GT(again, heard);
  destroy(quiet);
  engine.runFrame();
  again = count("Ball stay Ground");
  run(0.1);
  EXPECT_GT(count("Ball stay Ground"), again) << "the other listener still asks";
  // The listening object goes; one made after it is heard as the first was.
  destroy(b);
  engine.runFrame();
  GameObject* next = ball("Next", {-3, 0.3f});
  next->getComponent<Rigidbody2D>()->setVelocity({2, 0});
  listen(next, true);
  run(0.2);
  EXPECT_GT(count("Next stay Ground"), 3) << "stays for a listener made after another went";
}

}  // namespace
