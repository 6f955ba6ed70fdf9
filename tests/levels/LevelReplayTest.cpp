// Every shipped level is won by the drops its file records, whatever the random seed.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "scenes/LevelLoader.h"
#include "support/GameHarness.h"

namespace {

class LevelReplayTest : public ::testing::TestWithParam<int> {};

TEST_P(LevelReplayTest, IsWonByItsRecordedDrops) {
  const int level = GetParam();
  for (long long seed : {1, 2, 3}) {
    // As `glassfall sim --level N --seed S` plays it; the picture does not matter here.
    gftest::GameHarness game(540, 960, /*render=*/false, seed);
    if (level > glassfall::LevelLoader::levelCount()) GTEST_SKIP() << "no level " << level << " yet";
    auto info = glassfall::LevelLoader::readInfo(level);
    auto result = game.play(level, info.solutionDrops, info.solutionSeconds + 10);
    EXPECT_TRUE(result.won) << result.describe() << " (seed " << seed << ")";
    EXPECT_LE(result.ballsDropped, info.ballRequired) << "won within the balls that give 3 stars";
    EXPECT_EQ(result.stars, 3);
  }
}

INSTANTIATE_TEST_SUITE_P(Shipped, LevelReplayTest, ::testing::Range(1, 21));

}  // namespace
