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
  gftest::GameHarness game(540, 960, /*render=*/false);  // the picture does not matter here
  if (level > glassfall::LevelLoader::levelCount()) GTEST_SKIP() << "no level " << level << " yet";
  auto info = glassfall::LevelLoader::readInfo(level);
  for (uint64_t seed : {1u, 2u, 3u}) {
    gf::Random::seed(seed);
    auto result = game.play(level, info.solutionDrops, info.solutionSeconds + 10);
    EXPECT_TRUE(result.won) << result.describe() << " (seed " << seed << ")";
    EXPECT_LE(result.ballsDropped, int(info.solutionDrops.size()));
    game.engine().scenes().loadScene(0);
    game.frames(2);
  }
}

INSTANTIATE_TEST_SUITE_P(Shipped, LevelReplayTest, ::testing::Range(1, 11));

}  // namespace
