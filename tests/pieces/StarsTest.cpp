// Stars in a level: who collects them, and the flourish that follows.
#include <gtest/gtest.h>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"
#include "pieces/MovingPlatform.h"
#include "pieces/PieceLevels.h"
#include "pieces/StarControl.h"
#include "scenes/LevelAutoplay.h"

using namespace glassfall;

namespace {

const std::string kStar = R"({"name": "Star", "prefab": "Star", "position": [0, 1]})";

struct CollectCase {
  std::string name;
  std::string control, objects;
  bool dropBall, taken;
};

class StarCollectTest : public ::testing::TestWithParam<CollectCase> {};

TEST_P(StarCollectTest, CollectsWhenItMay) {
  const CollectCase& c = GetParam();
  gftest::PieceLevels level;
  level.load(kStar + c.objects, c.control);
  if (c.dropBall) {
    ASSERT_TRUE(LevelAutoplay::dropAt(0));
  }
  level.game.advance(1.0);
  auto* star = level.component<StarControl>("Star");
  EXPECT_EQ(star->taken, c.taken);
  EXPECT_FLOAT_EQ(star->getComponent<MovingPlatform>()->rotationSpeed, c.taken ? 300.0f : 90.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Collectors, StarCollectTest,
    ::testing::Values(
        CollectCase{"ABall", R"("numberOfBall": 1, "ballRequired": 1)", "", true, true},
        CollectCase{"ABallThatMayNotGrabStars", R"("numberOfBall": 1, "ballRequired": 1, "ballDoNotGrabStar": true)",
                    "", true, false},
        CollectCase{
            "ACrateWithAStarCollector", R"("numberOfBall": 1, "ballRequired": 1)",
            R"(, {"name": "Crate", "prefab": "Crate", "position": [0, 2], "components": {"StarObjectControl": {}}})",
            false, true},
        CollectCase{"APlainCrate", R"("numberOfBall": 1, "ballRequired": 1)",
                    R"(, {"name": "Crate", "prefab": "Crate", "position": [0, 2]})", false, false}),
    gftest::CaseName());

TEST(StarFlourishTest, ASecondCollectionRunsItAgainFromWhereTheStarIs) {
  gftest::PieceLevels level;
  level.load(kStar);
  auto* star = level.component<StarControl>("Star");
  auto* look = star->getComponent<gf::SpriteRenderer>();
  star->Collect();
  level.game.advance(0.4);
  const float risen = star->transform()->position().y;
  EXPECT_GT(risen, 1.5f) << "on its way up";
  EXPECT_FLOAT_EQ(look->color.a, 1) << "the fade waits half a second";
  star->Collect();
  level.game.advance(1.1);
  EXPECT_NEAR(star->transform()->position().y, risen + 1.5f, 0.01f);
  EXPECT_FLOAT_EQ(look->color.a, 0);
  EXPECT_TRUE(star->gameObject()->activeInHierarchy()) << "the star stays, invisible";
}

// A crate's collection asks for the win check at the end of the fade; a ball taking the same star
// a moment later restarts the fade, and the check must still run once it ends.
TEST(StarFlourishTest, ASecondCollectionKeepsWhatTheFirstAskedForAtTheEnd) {
  gftest::PieceLevels level;
  level.load(kStar);
  auto* star = level.component<StarControl>("Star");
  std::vector<std::string> journal;
  star->Collect([&] { journal.push_back("crate's win check"); });
  level.game.advance(0.7);
  star->Collect([&] { journal.push_back("second"); });
  level.game.advance(0.7);
  EXPECT_TRUE(journal.empty()) << "the fade started again";
  level.game.advance(0.6);
  EXPECT_EQ(journal, (std::vector<std::string>{"crate's win check", "second"}));
  level.game.advance(1.5);
  EXPECT_EQ(journal.size(), 2u) << "each once";
}

}  // namespace
