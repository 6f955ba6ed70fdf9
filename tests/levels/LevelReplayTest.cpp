// Every shipped level is won by the drops its file records, whatever the random seed.
#include <gtest/gtest.h>

#include "core/LevelProgress.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "scenes/LevelLoader.h"
#include "support/GameHarness.h"

namespace {

class LevelReplayTest : public ::testing::TestWithParam<int> {};

TEST_P(LevelReplayTest, IsWonByItsRecordedDrops) {
  const int level = GetParam();
  if (!glassfall::LevelLoader::exists(level)) GTEST_SKIP() << "level " << level << " has not shipped yet";
  for (long long seed : {1, 2, 3}) {
    // As `glassfall sim --level N --seed S` plays it; the picture does not matter here.
    gftest::GameHarness game(540, 960, /*render=*/false, seed);
    auto info = glassfall::LevelLoader::readInfo(level);
    auto result = game.play(level, info.solutionDrops, info.solutionSeconds + 10);
    EXPECT_TRUE(result.won) << result.describe() << " (seed " << seed << ")";
    EXPECT_LE(result.ballsDropped, info.ballRequired) << "won within the balls that give 3 stars";
    EXPECT_EQ(result.stars, 3);
  }
}

// Every level the game will have; ctest runs them in parallel, one process each.
INSTANTIATE_TEST_SUITE_P(Shipped, LevelReplayTest, ::testing::Range(1, glassfall::LevelProgress::kTotalLevel + 1),
                         [](const ::testing::TestParamInfo<int>& p) { return "Level" + std::to_string(p.param); });

}  // namespace
