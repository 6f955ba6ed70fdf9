// Every shipped level is fair as rated, whatever number of levels has shipped: one test per level
// (Shipped/LevelReplayTest.IsFairAsRated/Level007), so ctest spreads the levels over the cores and
// a failure names its level. Each prepares its level once and plays every check from that lab:
// - the recorded solution wins on the robust seeds, each win with three stars;
// - each drop moved alone by half its recorded window either way still wins (the file's windows
//   are what a player gets, not a figure from an older rating);
// - it wins with a small phone's wine too (12 larger drops a glass);
// - no glass breaks while no ball is dropped, with either wine;
// - no robust win with fewer balls than the file's ballRequired exists.
// The attempts of the first four run as one batch, in parallel.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/resources/Resources.h"
#include "levels/SolutionReplay.h"
#include "scenes/LevelLoader.h"
#include "solver/LevelLab.h"
#include "solver/Solver.h"

namespace {

using glassfall::AttemptOutcome;
using glassfall::AttemptSpec;
using glassfall::LevelLab;
using glassfall::LevelLoader;
using glassfall::RobustRule;

constexpr int kJobs = 2;  // attempts at a time in one test; ctest runs tests side by side

std::unique_ptr<LevelLab> labFor(int level) {
  return std::make_unique<LevelLab>(gf::Resources::readText(LevelLoader::fileName(level)), LevelLoader::fileName(level));
}

class LevelReplayTest : public ::testing::TestWithParam<int> {};

// The attempts of one check: the robust seeds, played with one phone's memory.
struct Check {
  const char* what;
  int memoryMB;
  bool drops;  // the recorded solution; else no ball at all
};
constexpr Check kChecks[] = {
    {"the recorded solution", LevelLab::kRatedMemoryMB, true},
    {"the recorded solution with a small phone's wine", LevelLab::kSmallPhoneMemoryMB, true},
    {"no ball", LevelLab::kRatedMemoryMB, false},
    {"no ball with a small phone's wine", LevelLab::kSmallPhoneMemoryMB, false},
};

TEST_P(LevelReplayTest, IsFairAsRated) {
  const std::string file = LevelLoader::fileName(GetParam());
  auto lab = labFor(GetParam());
  ASSERT_EQ(int(lab->info().solution.size()), lab->info().ballRequired) << file << ": one recorded drop per required ball";

  std::vector<AttemptSpec> specs;
  for (const Check& check : kChecks)
    for (AttemptSpec s : glassfall::solutionOnRobustSeeds(lab->info())) {
      if (!check.drops) s.drops.clear();
      s.memoryMB = check.memoryMB;
      specs.push_back(s);
    }
  // Then each drop alone at either end of its window, on the robust seeds.
  const auto rating = nlohmann::json::parse(gf::Resources::readText(file)).at("rating");
  const std::vector<float> windows = rating.at("windows").get<std::vector<float>>();
  ASSERT_EQ(windows.size(), lab->info().solution.size()) << file << ": one window per recorded drop";
  const size_t edgesFrom = specs.size();
  for (size_t d = 0; d < windows.size(); ++d)
    for (int side : {-1, 1})
      for (AttemptSpec s : glassfall::solutionOnRobustSeeds(lab->info())) {
        s.drops[d].x += float(side) * windows[d] / 2;
        specs.push_back(s);
      }
  const std::vector<AttemptOutcome> outcomes = lab->run(specs, kJobs);
  for (size_t d = 0; d < windows.size(); ++d)
    for (int side = 0; side < 2; ++side) {
      int wins = 0;
      for (int seed = 0; seed < RobustRule::kSeeds; ++seed)
        wins += outcomes[edgesFrom + (d * 2 + size_t(side)) * RobustRule::kSeeds + size_t(seed)].won;
      EXPECT_GE(wins, RobustRule::kEdgeWins)
          << file << ": drop " << d + 1 << " moved " << (side ? "right" : "left") << " by half its window ("
          << windows[d] / 2 << ") won on " << wins << " of " << RobustRule::kSeeds << " seeds";
    }
  for (size_t c = 0; c < std::size(kChecks); ++c) {
    const Check& check = kChecks[c];
    int wins = 0;
    for (int seed = 1; seed <= RobustRule::kSeeds; ++seed) {
      const AttemptOutcome& o = outcomes[c * RobustRule::kSeeds + size_t(seed - 1)];
      EXPECT_EQ(o.error, "") << file << ", " << check.what << ", seed " << seed;
      if (!check.drops) {
        EXPECT_EQ(o.broken, 0) << file << ", seed " << seed << ", " << check.what
                               << ": a glass stands where its own wine tips it over";
        continue;
      }
      if (!o.won) continue;
      ++wins;
      EXPECT_EQ(o.stars, 3) << file << ", " << check.what << ", seed " << seed << ": won within the balls that give 3 stars";
    }
    if (!check.drops) continue;
    // A small phone's wine plays a little differently: the solution may lose one seed more there.
    const int need = check.memoryMB == LevelLab::kRatedMemoryMB ? RobustRule::kCentreWins : RobustRule::kEdgeWins;
    EXPECT_GE(wins, need) << file << ": " << check.what << " won on " << wins << " of " << RobustRule::kSeeds << " seeds";
  }

  const int fewer = lab->info().ballRequired - 1;
  if (fewer < 1) return;  // one ball is the fewest
  auto drops = glassfall::quickRobustWin(*lab, fewer, kJobs);
  std::string found;
  for (const auto& d : drops) found += glassfall::dropText(d) + " ";
  EXPECT_TRUE(drops.empty()) << file << " asks for " << fewer + 1 << " balls but is won robustly with " << fewer << ": "
                             << found;
}

// The crate level: the beam keeps the ball from jumping the crate and the roof keeps it off the
// glass, so wherever the ball is dropped, a win comes through the crate (the ball may follow the
// crate into the falling glass).
TEST(CrateLevelTest, EveryWinGoesThroughTheCrate) {
  auto lab = labFor(2);
  std::vector<AttemptSpec> specs;
  for (float x = -lab->reach(); x <= lab->reach(); x += 0.2f) specs.push_back({{{x}}, 1, 12});
  int wins = 0;
  for (const auto& o : lab->run(specs, kJobs)) {
    if (!o.won) continue;
    ++wins;
    EXPECT_NE(std::find(o.touched.begin(), o.touched.end(), "Crate"), o.touched.end()) << "won without the crate";
  }
  EXPECT_GE(wins, 3) << "the ramp leads to the crate";
}

// Levels 1..N, as many as have shipped.
INSTANTIATE_TEST_SUITE_P(Shipped, LevelReplayTest, ::testing::Range(1, LevelLoader::levelCount() + 1),
                         [](const ::testing::TestParamInfo<int>& param) {
                           char name[16];
                           std::snprintf(name, sizeof name, "Level%03d", param.param);
                           return std::string(name);
                         });

}  // namespace
