// Every shipped level is fair as rated: its recorded solution wins on the robust seeds with three
// stars, its rating says what the file's ballRequired says, and no robust win with fewer balls
// exists. One test of each kind per level, so ctest spreads the levels over the cores.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/resources/Resources.h"
#include "levels/SolutionReplay.h"
#include "scenes/LevelLoader.h"
#include "solver/LevelLab.h"
#include "solver/Solver.h"

namespace {

using glassfall::LevelLoader;
using glassfall::RobustRule;

std::unique_ptr<glassfall::LevelLab> labFor(int level, int memoryMB = glassfall::LevelLab::kRatedMemoryMB) {
  return std::make_unique<glassfall::LevelLab>(gf::Resources::readText(LevelLoader::fileName(level)),
                                               LevelLoader::fileName(level), memoryMB);
}

class LevelReplayTest : public ::testing::TestWithParam<int> {};

// Wins of the recorded solution on the robust seeds, each with three stars.
int solutionWins(glassfall::LevelLab& lab) {
  auto outcomes = lab.run(glassfall::solutionOnRobustSeeds(lab.info()), 2);
  int wins = 0;
  for (size_t i = 0; i < outcomes.size(); ++i) {
    EXPECT_EQ(outcomes[i].error, "");
    if (!outcomes[i].won) continue;
    ++wins;
    EXPECT_EQ(outcomes[i].stars, 3) << "seed " << i + 1 << ": won within the balls that give 3 stars";
  }
  return wins;
}

TEST_P(LevelReplayTest, RecordedSolutionWinsOnTheRobustSeeds) {
  auto lab = labFor(GetParam());
  ASSERT_EQ(int(lab->info().solution.size()), lab->info().ballRequired) << "one recorded drop per required ball";
  int wins = solutionWins(*lab);
  EXPECT_GE(wins, RobustRule::kCentreWins) << LevelLoader::fileName(GetParam()) << " won on " << wins << " of "
                                           << RobustRule::kSeeds << " seeds";
}

// Phones with less memory fill a glass with fewer, larger drops of wine: the solution holds there too.
TEST_P(LevelReplayTest, RecordedSolutionWinsWithASmallPhonesWine) {
  auto lab = labFor(GetParam(), glassfall::LevelLab::kSmallPhoneMemoryMB);
  int wins = solutionWins(*lab);
  EXPECT_GE(wins, RobustRule::kEdgeWins) << LevelLoader::fileName(GetParam()) << " won on " << wins << " of "
                                         << RobustRule::kSeeds << " seeds with 12 drops of wine a glass";
}

TEST_P(LevelReplayTest, NoGlassBreaksWithoutABall) {
  for (int memory : {glassfall::LevelLab::kRatedMemoryMB, glassfall::LevelLab::kSmallPhoneMemoryMB}) {
    auto lab = labFor(GetParam(), memory);
    std::vector<glassfall::AttemptSpec> specs(RobustRule::kSeeds);
    for (size_t i = 0; i < specs.size(); ++i) specs[i].seed = i + 1;
    auto outcomes = lab->run(specs, 2);
    for (size_t i = 0; i < outcomes.size(); ++i)
      EXPECT_EQ(outcomes[i].broken, 0) << LevelLoader::fileName(GetParam()) << ", seed " << i + 1 << ", " << memory
                                       << " MB: a glass stands where its own wine tips it over";
  }
}

TEST_P(LevelReplayTest, HasNoRobustWinWithFewerBalls) {
  auto lab = labFor(GetParam());
  const int fewer = lab->info().ballRequired - 1;
  if (fewer < 1) GTEST_SKIP() << "one ball is the fewest";
  auto drops = glassfall::quickRobustWin(*lab, fewer, 2);
  std::string found;
  for (const auto& d : drops) found += glassfall::dropText(d) + " ";
  EXPECT_TRUE(drops.empty()) << LevelLoader::fileName(GetParam()) << " asks for " << fewer + 1
                             << " balls but is won robustly with " << fewer << ": " << found;
}

// The crate level: the beam keeps the ball from jumping the crate and the roof keeps it off the
// glass, so wherever the ball is dropped, a win comes through the crate (the ball may follow the
// crate into the falling glass).
TEST(CrateLevelTest, EveryWinGoesThroughTheCrate) {
  auto lab = labFor(2);
  std::vector<glassfall::AttemptSpec> specs;
  for (float x = -lab->reach(); x <= lab->reach(); x += 0.2f) specs.push_back({{{x}}, 1, 12});
  int wins = 0;
  for (const auto& o : lab->run(specs, 2)) {
    if (!o.won) continue;
    ++wins;
    EXPECT_NE(std::find(o.touched.begin(), o.touched.end(), "Crate"), o.touched.end()) << "won without the crate";
  }
  EXPECT_GE(wins, 3) << "the ramp leads to the crate";
}

INSTANTIATE_TEST_SUITE_P(Shipped, LevelReplayTest, ::testing::Range(1, LevelLoader::levelCount() + 1),
                         [](const ::testing::TestParamInfo<int>& param) {
                           char name[16];
                           std::snprintf(name, sizeof name, "Level%03d", param.param);
                           return std::string(name);
                         });

}  // namespace
