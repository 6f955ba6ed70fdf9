// Ropes and hooks: how a rope is laid out, and that only a knife cuts it.
#include <gtest/gtest.h>

#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Transform.h"
#include "pieces/PieceLevels.h"
#include "pieces/Rope.h"
#include "pieces/RopeControl.h"
#include "pieces/RopeLinkControl.h"
#include "pieces/staticHookControl.h"

using namespace glassfall;

namespace {

// A four-link rope hanging at x 1.5 with a crate at its end.
const std::string kRope = R"({"name": "Rope", "prefab": "Rope", "position": [1.5, 2],
                               "components": {"RopeControl": {"numberOfNodes": 4, "Destiny": "Weight"}}},
                              {"name": "Weight", "prefab": "Crate", "position": [1.5, 0.885]})";

int linksOf(gf::GameObject* rope) {
  int n = 0;
  for (gf::GameObject* child : rope->childObjects())
    if (!child->isDestroyPending() && child->getComponent<RopeLinkControl>()) ++n;
  return n;
}

TEST(RopeTest, FourLinksHangAQuarterApartAndTheLineHasSixPoints) {
  gftest::PieceLevels level;
  level.load(kRope);
  auto* rope = level.component<RopeControl>("Rope");
  ASSERT_EQ(rope->Nodes.size(), 6u) << "anchor, four links, the far end";
  EXPECT_EQ(rope->Nodes.front().get(), gf::GameObject::find("Rope"));
  EXPECT_EQ(rope->Nodes.back().get(), gf::GameObject::find("Weight"));
  for (int i = 0; i < 4; ++i) {
    gf::Transform& link = rope->Nodes[size_t(i) + 1]->transform();
    EXPECT_NEAR(link.localPosition().y, -0.25f * i, 0.01f) << "link " << i;
    EXPECT_NEAR(link.localPosition().x, 0, 0.01f) << "link " << i;
  }
  EXPECT_EQ(rope->lr->points.size(), 6u);
}

struct CutCase {
  std::string name, faller;
  bool cuts;
};

class RopeCutTest : public ::testing::TestWithParam<CutCase> {};

TEST_P(RopeCutTest, OnlyAKnifeCutsTheRope) {
  gftest::PieceLevels level;
  level.load(kRope + R"(, {"name": "Faller", "prefab": ")" + GetParam().faller + R"(", "position": [1.5, 3.0]})");
  gf::GameObject* rope = gf::GameObject::find("Rope");
  auto* weight = gf::GameObject::find("Weight")->getComponent<gf::Rigidbody2D>();
  const float hung = weight->position().y;
  // Until something goes, or long enough for the faller to have landed.
  double t = 0;
  while (linksOf(rope) == 4 && t < 1.5) {
    level.game.frames(1);
    t += 1 / 60.0;
  }
  if (!GetParam().cuts) {
    EXPECT_EQ(linksOf(rope), 4);
    EXPECT_NEAR(weight->position().y, hung, 0.3f) << "the weight still hangs";
    return;
  }
  ASSERT_LT(t, 1.5) << "the knife reached the rope";
  EXPECT_EQ(linksOf(rope), 3) << "the link it touched goes at once";
  level.game.advance(0.3);
  EXPECT_EQ(linksOf(rope), 3) << "the rest fades first";
  level.game.advance(0.3);
  EXPECT_EQ(linksOf(rope), 0) << "and is gone half a second after the cut";
  EXPECT_LT(weight->position().y, hung - 0.5f) << "the far end fell free";
}

INSTANTIATE_TEST_SUITE_P(Fallers, RopeCutTest,
                         ::testing::Values(CutCase{"Knife", "Knife", true}, CutCase{"Crate", "Crate", false}),
                         gftest::CaseName());

TEST(PathRopeTest, LaysItsLinksAlongThePathAndHangsByBothEnds) {
  gftest::PieceLevels level;
  level.load(R"({"name": "Bridge", "prefab": "PathRope", "position": [0, 2],
                 "components": {"Rope": {"nodes": [[-1, 0], [1, 0]], "HangLastSegment": true, "bendLimit": 30}}})");
  gf::GameObject* bridge = gf::GameObject::find("Bridge");
  auto links = bridge->childObjects();
  ASSERT_EQ(links.size(), 8u) << "two units of quarter-unit links";
  for (size_t k = 0; k < links.size(); ++k)
    EXPECT_NEAR(links[k]->transform().position().x, -1 + 0.25f * (float(k) + 0.5f), 0.02f) << "link " << k;
  EXPECT_EQ(links.front()->getComponents<gf::HingeJoint2D>().size(), 2u) << "to the next link and to the world";
  auto* middle = links[3]->getComponent<gf::HingeJoint2D>();
  EXPECT_TRUE(middle->useLimits());
  EXPECT_FLOAT_EQ(middle->limits().max, 30);
  level.game.advance(2.0);
  EXPECT_NEAR(links.front()->transform().position().x, -0.875f, 0.1f) << "still hung at its first point";
  EXPECT_NEAR(links.back()->transform().position().x, 0.875f, 0.1f) << "and at its last";
  EXPECT_LT(links[4]->transform().position().y, 2.0f) << "it sags in the middle";
}

TEST(PathRopeTest, AnOddLengthIsRoundedShrunkOrExtended) {
  struct Case {
    Rope::Overflow mode;
    float length, overlap;
    int links;
  } cases[] = {{Rope::Overflow::Round, 2.1f, 0, 8},    {Rope::Overflow::Round, 2.2f, 0, 9},
               {Rope::Overflow::Shrink, 2.2f, 0, 8},   {Rope::Overflow::Extend, 2.1f, 0, 9},
               {Rope::Overflow::Round, 1.0f, 0.5f, 8}, {Rope::Overflow::Shrink, 0.1f, 0, 1}};
  for (const auto& c : cases) {
    Rope rope;
    rope.OverflowMode = c.mode;
    rope.overlapFactor = c.overlap;
    EXPECT_EQ(rope.linkCount(c.length), c.links) << int(c.mode) << " " << c.length << " " << c.overlap;
  }
}

TEST(HookTest, DrawsALineToTheOtherHook) {
  gftest::PieceLevels level;
  level.load(
      R"({"name": "A", "prefab": "Hook", "position": [-1, 1], "components": {"staticHookControl": {"otherHook": "B"}}},
                {"name": "B", "prefab": "Hook", "position": [1, 2]})");
  auto* hook = level.component<staticHookControl>("A");
  ASSERT_EQ(hook->lr->points.size(), 2u);
  EXPECT_NEAR(hook->lr->points[0].x, -1, 1e-4);
  EXPECT_NEAR(hook->lr->points[1].y, 2, 1e-4);
}

}  // namespace
