// Materials, joints, shapes and queries.
#include <cmath>

#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/DistanceJoint2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/PhysicsFixture.h"
#include "engine/physics/PolygonCollider2D.h"

using namespace gf;
using namespace gf::testing;

namespace {

// Builds small scenes and checks how friction, bounce, joints, collider shapes and spatial queries
// behave, against values worked out from the geometry and from gravity. The tests share the
// fixture's engine and its helpers for balls, blocks and the ground, whose top lies at y = 0. Time
// moves on in whole frames, or in direct steps of the physics system where a speed has to be read
// between two steps. Shape bounds and queries are read straight after setup, with no frame run in
// between.
class PhysicsMaterialJointTest : public PhysicsFixture {};

// Three ways of taking friction away from a sliding crate have to give the same result: a new
// material on the collider, a change to the material it already has, and a material on the body.
// Each case starts with a fresh crate and ground.
TEST_F(PhysicsMaterialJointTest, MaterialSwapChangesFrictionOnTheNextStep) {
  enum class How { Swap, EditInPlace, BodyMaterial };
  for (How how : {How::Swap, How::EditInPlace, How::BodyMaterial}) {
    GameObject* g = ground();
    GameObject* box = GameObject::create("Crate");
    // Half the crate's height, so it starts exactly on the ground instead of dropping onto it.
    box->transform().setPosition({0, 0.25f});
    auto* rb = box->addComponent<Rigidbody2D>();
    auto* col = box->addComponent<BoxCollider2D>();
    col->setSize({0.5f, 0.5f});
    auto grippy = makePhysicsMaterial(1.0f, 0.0f);
    col->setSharedMaterial(grippy);
    g->getComponent<BoxCollider2D>()->setSharedMaterial(makePhysicsMaterial(1.0f, 0.0f));
    run(0.5);
    rb->setVelocity({4, 0});
    // Stepping the system directly gives exactly one physics step per call, which a frame does not
    // promise. The first two steps let the slide get going before v0 is taken.
    Physics2D::system().step(0.02f);
    Physics2D::system().step(0.02f);
    float v0 = rb->velocity().x;
    Physics2D::system().step(0.02f);
    // Friction 1 under gravity of 9.81 takes 9.81 * 0.02, about 0.196 m/s, off in one step, so a
    // drop of 0.1 shows that the brakes are really on before they are released.
    EXPECT_LT(rb->velocity().x, v0 - 0.1f) << "friction 1 brakes about 0.2 m/s a step";

    auto ice = makePhysicsMaterial(0.0f, 0.0f);
    switch (how) {
      case How::Swap: col->setSharedMaterial(ice); break;
      // No setter is called here: the collider still holds the same material object, so the
      // physics has to pick up the changed value by itself.
      case How::EditInPlace: grippy->friction = 0; break;
      case How::BodyMaterial:
        // The body's material counts only while the collider has none of its own, so the
        // collider's must be cleared first.
        col->setSharedMaterial(nullptr);
        rb->setSharedMaterial(ice);
        break;
    }
    Physics2D::system().step(0.02f);
    // Read after one step with the new friction. With the old one, the five steps that follow
    // would take off about 1 m/s, far outside the tolerance.
    float v1 = rb->velocity().x;
    for (int i = 0; i < 5; ++i) Physics2D::system().step(0.02f);
    EXPECT_NEAR(rb->velocity().x, v1, 1e-3f) << "no friction from the next step on, case " << static_cast<int>(how);
    EXPECT_FLOAT_EQ(col->friction(), 0.0f);
    destroy(box);
    destroy(g);
    // Destroyed objects go when a frame ends, so without this the old ground and crate would still
    // be there when the next case builds its own.
    engine.runFrame();
  }
}

TEST_F(PhysicsMaterialJointTest, BouncinessReturnsTheSpeed) {
  GameObject* g = ground();
  g->getComponent<BoxCollider2D>()->setSharedMaterial(makePhysicsMaterial(0.4f, 1.0f));
  GameObject* b = ball("Ball", {0, 2.25f});
  b->getComponent<CircleCollider2D>()->setSharedMaterial(makePhysicsMaterial(0.4f, 1.0f));
  // Tracked only after the first bounce, since the starting height of 2.25 would otherwise satisfy
  // the check at once. The centre falls 2 m, from 2.25 to 0.25, and lands after about 0.64 s, so
  // at 0.8 s the ball is on its way up.
  float highest = 0;
  run(0.8);  // past the first bounce
  for (int i = 0; i < 60; ++i) {
    engine.runFrame();
    highest = std::max(highest, b->transform().position().y);
  }
  EXPECT_GT(highest, 1.9f) << "a fully bouncy ball comes back near its height";
}

TEST_F(PhysicsMaterialJointTest, HingeKeepsItsAnchor) {
  // A pendulum pinned to the world, released sideways.
  GameObject* bob = GameObject::create("Bob");
  bob->transform().setPosition({1.5f, 3});
  bob->addComponent<Rigidbody2D>();
  bob->addComponent<BoxCollider2D>()->setSize({0.3f, 0.3f});
  auto* hinge = bob->addComponent<HingeJoint2D>();
  // The anchor is in the bob's own space: 1.5 - 1.5 = 0 puts the pivot at x = 0. With no connected
  // body set, the hinge holds on to the world.
  hinge->setAnchor({-1.5f, 0});  // pivot at (0, 3)
  float lowest = 10;
  for (int i = 0; i < 180; ++i) {
    engine.runFrame();
    ASSERT_TRUE(hinge->isConnected());
    Vec2 pivot = hinge->worldAnchor();
    ASSERT_NEAR(pivot.x, 0.0f, 0.02f) << "frame " << i;
    ASSERT_NEAR(pivot.y, 3.0f, 0.02f) << "frame " << i;
    lowest = std::min(lowest, bob->transform().position().y);
  }
  // The arm is 1.5 long, so the bob's lowest point is 3 - 1.5 = 1.5; the extra 0.1 allows for
  // frames that miss the exact bottom.
  EXPECT_LT(lowest, 1.6f) << "the bob swung through the bottom";
}

TEST_F(PhysicsMaterialJointTest, HingeLimitsStopTheSwing) {
  // Released level with the pivot: free, it would swing through 180 degrees.
  GameObject* bob = GameObject::create("Bob");
  bob->transform().setPosition({1.5f, 3});
  bob->addComponent<Rigidbody2D>();
  bob->addComponent<BoxCollider2D>()->setSize({0.3f, 0.3f});
  auto* hinge = bob->addComponent<HingeJoint2D>();
  hinge->setAnchor({-1.5f, 0});
  hinge->setUseLimits(true);
  hinge->setLimits({-20, 20});
  float widest = 0;
  for (int i = 0; i < 120; ++i) {
    engine.runFrame();
    // The absolute value makes the check independent of which direction the joint counts as
    // positive.
    widest = std::max(widest, std::fabs(hinge->jointAngle()));
  }
  // Box2D's limit gives a little under a long arm's momentum, then holds.
  EXPECT_LT(widest, 35.0f);
  // The lower bound shows that the bob really swung as far as its limit of 20 degrees, and did not
  // just stay where it was released.
  EXPECT_GT(widest, 19.0f);
  EXPECT_NEAR(hinge->worldAnchor().y, 3.0f, 0.02f);
}

TEST_F(PhysicsMaterialJointTest, RopeOfHingedLinksHoldsItsLoadAndFallsWhenCut) {
  // Built the way a level builds a rope: links as children of the anchor, each link's hinge
  // connected to the next body, the last to the load.
  GameObject* anchor = GameObject::create("Anchor");
  anchor->transform().setPosition({0, 4});
  anchor->addComponent<Rigidbody2D>()->setBodyType(RigidbodyType2D::Static);
  // `previous` is the hinge still waiting for its lower body. Each turn of the loop connects it to
  // the new link, then passes on that link's own hinge; the load takes the last one. No frame runs
  // until the whole chain is connected.
  auto* previous = anchor->addComponent<HingeJoint2D>();
  std::vector<GameObject*> links;
  for (int i = 0; i < 4; ++i) {
    GameObject* link = GameObject::create("Link" + std::to_string(i), &anchor->transform());
    // Link centres sit at 3.75, 3.5, 3.25 and 3.0, one link length apart, so the boxes meet end to
    // end.
    link->transform().setLocalPosition({0, -0.25f * static_cast<float>(i + 1)});
    link->addComponent<Rigidbody2D>();
    link->addComponent<BoxCollider2D>()->setSize({0.05f, 0.25f});
    previous->setConnectedBody(link->getComponent<Rigidbody2D>());
    previous = link->addComponent<HingeJoint2D>();
    // Half a link down, at its lower end, which is where the next link begins.
    previous->setAnchor({0, -0.125f});
    links.push_back(link);
  }
  GameObject* load = ball("Load", {0, 4 - 0.25f * 5}, 0.2f);
  load->getComponent<Rigidbody2D>()->setMass(3);
  previous->setConnectedBody(load->getComponent<Rigidbody2D>());
  run(2.0);
  // The load starts at 4 - 1.25 = 2.75, so the rope may sag by up to 0.35 under the weight.
  EXPECT_GT(load->transform().position().y, 2.4f) << "the rope holds the load";
  EXPECT_NEAR(links[0]->transform().position().x, 0.0f, 0.05f);

  // The link's own hinge goes with it, so links 2 and 3 and the load lose their hold, while link 0
  // still hangs from the anchor's hinge. There is no ground here: in one second of free fall the
  // load drops nearly 4.9 m, well below zero.
  destroy(links[1]);  // cut
  run(1.0);
  EXPECT_LT(load->transform().position().y, 0.0f) << "what hung below the cut falls";
  EXPECT_GT(links[0]->transform().position().y, 3.0f) << "the link above stays hung";
}

TEST_F(PhysicsMaterialJointTest, DistanceJointAsRopeGoesSlackButNotLonger) {
  GameObject* weight = ball("Weight", {0, 2});
  auto* rope = weight->addComponent<DistanceJoint2D>();
  rope->setConnectedAnchor({0, 4});
  // The weight starts 2 below the fixed point, so the rope is just taut. Thrown up at 3 m/s it
  // rises about 0.46 m on a slack rope, then falls back until the full length catches it.
  rope->setDistance(2);
  rope->setMaxDistanceOnly(true);
  weight->getComponent<Rigidbody2D>()->setVelocity({0, 3});
  run(2.0);
  EXPECT_NEAR(weight->transform().position().y, 2.0f, 0.05f);
  EXPECT_LE(Vec2::distance(weight->transform().position().xy(), {0, 4}), 2.02f);
}

// Each case gives the bounds expected for an object at the origin, as lower left corner, width and
// height. A circle cannot become an ellipse, so it takes the larger scale: 0.5 * 3 = 1.5, giving
// bounds 3 by 3.
TEST_F(PhysicsMaterialJointTest, ShapesFollowScaleAndOffset) {
  struct Case {
    const char* name;
    std::function<void(GameObject*)> add;
    Vec3 scale;
    Rect bounds;
  };
  std::vector<Case> cases = {
      {"box",
       [](GameObject* g) {
         g->addComponent<BoxCollider2D>()->setSize({1, 2});
       },
       {2, 0.5f, 1},
       {-1, -0.5f, 2, 1}},
      {"box offset",
       [](GameObject* g) {
         auto* c = g->addComponent<BoxCollider2D>();
         c->setOffset({1, 0});
       },
       {1, 1, 1},
       {0.5f, -0.5f, 1, 1}},
      {"circle",
       [](GameObject* g) { g->addComponent<CircleCollider2D>()->setRadius(0.5f); },
       {3, 1, 1},
       {-1.5f, -1.5f, 3, 3}},
      {"capsule",
       [](GameObject* g) {
         auto* c = g->addComponent<CapsuleCollider2D>();
         c->setSize({2, 1});
         c->setDirection(CapsuleDirection2D::Horizontal);
       },
       {1, 1, 1},
       {-1, -0.5f, 2, 1}},
      {"concave polygon",
       [](GameObject* g) {
         g->addComponent<PolygonCollider2D>()->setPoints({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});
       },
       {1, 1, 1},
       {0, 0, 2, 2}},
      {"edge",
       [](GameObject* g) {
         g->addComponent<EdgeCollider2D>()->setPoints({{-1, 0}, {1, 0.5f}});
       },
       {1, 1, 1},
       {-1, 0, 2, 0.5f}},
      {"twelve-sided polygon",
       [](GameObject* g) {
         std::vector<Vec2> ring;
         // Twelve corners are more than one Box2D polygon takes by default, so the outline needs
         // several pieces. Steps of 30 degrees put corners on both axes, which makes the bounds
         // exactly -1 to 1.
         for (int i = 0; i < 12; ++i) ring.push_back(Vec2::rotate({1, 0}, 30.0f * static_cast<float>(i)));
         g->addComponent<PolygonCollider2D>()->setPoints(ring);
       },
       {1, 1, 1},
       {-1, -1, 2, 2}},
      // Degenerate outlines make no shape rather than tripping Box2D.
      {"flat polygon",
       [](GameObject* g) {
         g->addComponent<PolygonCollider2D>()->setPoints({{0, 0}, {1, 0}, {2, 0}, {2, 0}});
       },
       {1, 1, 1},
       {0, 0, 0, 0}},
      {"zero-size box",
       [](GameObject* g) {
         g->addComponent<BoxCollider2D>()->setSize({0, 1});
       },
       {1, 1, 1},
       {0, 0, 0, 0}},
  };
  for (auto& c : cases) {
    GameObject* g = GameObject::create(c.name);
    g->transform().setPosition({0, 20});  // clear of the others
    // This applies to the degenerate cases too: a collider without a shape is expected to report
    // an empty rectangle at its object's position, here (0, 20).
    c.bounds.y += 20;
    g->transform().setLocalScale(c.scale);
    c.add(g);
    Rect r = g->getComponent<Collider2D>()->bounds();
    const float slop = 0.02f;  // Box2D's skin around polygons
    EXPECT_NEAR(r.x, c.bounds.x, slop) << c.name;
    EXPECT_NEAR(r.y, c.bounds.y, slop) << c.name;
    // The skin can add to both sides, hence twice the slop for width and height.
    EXPECT_NEAR(r.w, c.bounds.w, 2 * slop) << c.name;
    EXPECT_NEAR(r.h, c.bounds.h, 2 * slop) << c.name;
    destroy(g);
  }
  engine.runFrame();
  // The notch of the L is empty.
  GameObject* l = GameObject::create("L");
  auto* poly = l->addComponent<PolygonCollider2D>();
  poly->setPoints({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});
  EXPECT_TRUE(poly->overlapPoint({0.5f, 1.5f}));
  // The point lies inside the bounds of the L but outside both its arms, so a test against the
  // bounds alone would wrongly find it.
  EXPECT_FALSE(poly->overlapPoint({1.5f, 1.5f}));
  // Scaling at run time reshapes the collider before the next step.
  l->transform().setLocalScale({2, 2, 1});
  engine.runFrame();
  engine.runFrame();
  EXPECT_NEAR(poly->bounds().w, 4.0f, 0.05f);
}

TEST_F(PhysicsMaterialJointTest, QueriesSeeCollidersByLayer) {
  GameObject* a = block("Wall", {3, 0}, {1, 4});
  GameObject* t = block("Zone", {-3, 0}, {1, 1});
  t->getComponent<BoxCollider2D>()->setIsTrigger(true);
  t->layer = 5;
  EXPECT_EQ(Physics2D::overlapPoint({3.2f, 1}), a->getComponent<BoxCollider2D>());
  EXPECT_EQ(Physics2D::overlapPoint({0, 0}), nullptr);
  // Queries find triggers as well as solid colliders; it takes the layer mask on the next line,
  // with bit 5 cleared, to leave the zone out.
  EXPECT_EQ(Physics2D::overlapPoint({-3, 0}), t->getComponent<BoxCollider2D>());
  EXPECT_EQ(Physics2D::overlapPoint({-3, 0}, ~(1u << 5)), nullptr);
  // The wall's near face is at 3 - 0.5 = 2.5 and the circle reaches 1.8 + 0.8 = 2.6, so they
  // overlap by 0.1.
  EXPECT_EQ(Physics2D::overlapCircle({1.8f, 0}, 0.8f), a->getComponent<BoxCollider2D>());

  RaycastHit2D hit = Physics2D::raycast({0, 0}, {1, 0});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider, a->getComponent<BoxCollider2D>());
  EXPECT_NEAR(hit.point.x, 2.5f, 0.02f);
  EXPECT_NEAR(hit.distance, 2.5f, 0.02f);
  EXPECT_NEAR(hit.normal.x, -1.0f, 1e-4f);
  // A ray of length 2 ends half a metre short of the wall's face at 2.5.
  EXPECT_FALSE(Physics2D::raycast({0, 0}, {1, 0}, 2.0f));
  EXPECT_FALSE(Physics2D::raycast({0, 0}, {0, 1}));
}

}  // namespace
