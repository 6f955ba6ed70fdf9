// Every shipped level is fair as rated, whatever number of levels has shipped: one test per level
// (Shipped/LevelReplayTest.IsFairAsRated/Level007), so ctest spreads the levels over the cores and
// a failure names its level. Each prepares its level once and plays every check from that lab:
// - the recorded solution wins on the robust seeds, each win with three stars;
// - each drop moved alone by half its recorded window either way still wins (the file's windows
//   are what a player gets, not a figure from an older rating);
// - it wins with a small phone's wine too (12 larger drops a glass);
// - no glass breaks while no ball is dropped, with either wine;
// - no robust win with fewer balls than the file's ballRequired exists.
// A level rated by the human rule (its rating gives the release delays it was proven at) plays
// its time-free drops 1.55 s after the ball is ready, and on seeds 1-3 (most of a win's 18 of 20
// is in them: a proven point loses two of them rarely) also: let go at both ends of the delays
// (a timed drop: at both ends and the middle of its time window), and every point of each window
// 0.05 apart. The attempts of all but the last run as one batch, in parallel.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "engine/resources/Resources.h"
#include "scenes/LevelLoader.h"
#include "solver/FairnessAudit.h"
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
  return std::make_unique<LevelLab>(gf::Resources::readText(LevelLoader::fileName(level)),
                                    LevelLoader::fileName(level));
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

// One point of the human rule played on the first seeds, and what it is.
struct FirstSeedsCheck {
  std::string what;
  std::vector<glassfall::Drop> drops;
};
constexpr int kFirstSeeds = 3, kFirstSeedsWins = 2;

std::string fixed(float v) {
  char buf[24];
  std::snprintf(buf, sizeof buf, "%.3g", double(v));
  return buf;
}

// The human rule's points of a level rated by it: the delays' ends (or a timed drop's time
// window's ends and middle) and every point of each window 0.05 apart, at the middle delay.
std::vector<FirstSeedsCheck> humanChecks(const std::vector<glassfall::Drop>& played, const std::vector<float>& windows,
                                         const std::vector<glassfall::TimeWindow>& timeWindows,
                                         const std::vector<glassfall::Drop>& recorded) {
  using glassfall::HumanRule;
  std::vector<FirstSeedsCheck> out;
  auto at = [&](float delay) {
    auto d = recorded;
    for (auto& each : d)
      if (each.wait <= 0) each.wait = delay;
    return d;
  };
  for (float delay : {HumanRule::kFirstDelay, HumanRule::kLastDelay})
    out.push_back({"let go " + fixed(delay) + " s after the ball is ready", at(delay)});
  for (size_t i = 0; i < recorded.size() && i < timeWindows.size(); ++i) {
    if (!timeWindows[i].timed()) continue;
    const auto& w = timeWindows[i];
    for (float t : {w.from, (w.from + w.to) / 2, w.to}) {
      auto d = played;
      d[i].wait = t;
      out.push_back({"drop " + std::to_string(i + 1) + " let go " + fixed(t) + " s after its ball is ready", d});
    }
  }
  for (size_t i = 0; i < windows.size(); ++i) {
    const int n = int(std::floor(windows[i] / 2 / HumanRule::kPointStep + 1e-3f));
    for (int k = -n; k <= n; ++k) {
      if (k == 0) continue;
      auto d = played;
      d[i].x += float(k) * HumanRule::kPointStep;
      out.push_back(
          {"drop " + std::to_string(i + 1) + " moved " + fixed(float(k) * HumanRule::kPointStep) + " inside its window",
           d});
    }
  }
  return out;
}

TEST_P(LevelReplayTest, IsFairAsRated) {
  const std::string file = LevelLoader::fileName(GetParam());
  auto lab = labFor(GetParam());
  ASSERT_EQ(int(lab->info().solution.size()), lab->info().ballRequired)
      << file << ": one recorded drop per required ball";
  const std::string text = gf::Resources::readText(file);
  const auto rating = nlohmann::json::parse(text).at("rating");
  const bool human = rating.contains("releaseDelays");
  std::vector<glassfall::Drop> recorded, played;
  for (const auto& d : lab->info().solution) recorded.push_back({d.x, d.wait});
  played = recorded;
  if (human)
    for (auto& d : played)
      if (d.wait <= 0) d.wait = glassfall::HumanRule::kMiddleDelay;

  std::vector<AttemptSpec> specs;
  for (const Check& check : kChecks)
    for (int seed = 1; seed <= RobustRule::kSeeds; ++seed) {
      AttemptSpec s;
      if (check.drops) s.drops = played;
      s.seed = uint64_t(seed);
      s.memoryMB = check.memoryMB;
      specs.push_back(s);
    }
  // Then each drop alone at either end of its window, on the robust seeds.
  const std::vector<float> windows = rating.at("windows").get<std::vector<float>>();
  ASSERT_EQ(windows.size(), lab->info().solution.size()) << file << ": one window per recorded drop";
  const size_t edgesFrom = specs.size();
  for (size_t d = 0; d < windows.size(); ++d)
    for (int side : {-1, 1})
      for (int seed = 1; seed <= RobustRule::kSeeds; ++seed) {
        AttemptSpec s{played, uint64_t(seed), 12};
        s.drops[d].x += float(side) * windows[d] / 2;
        specs.push_back(s);
      }
  const size_t humanFrom = specs.size();
  const std::vector<FirstSeedsCheck> first =
      human ? humanChecks(played, windows, glassfall::timeWindowsOf(text), recorded) : std::vector<FirstSeedsCheck>{};
  for (const FirstSeedsCheck& c : first)
    for (int seed = 1; seed <= kFirstSeeds; ++seed) specs.push_back({c.drops, uint64_t(seed), 12});
  const std::vector<AttemptOutcome> outcomes = lab->run(specs, kJobs);
  for (size_t c = 0; c < first.size(); ++c) {
    int wins = 0;
    for (int seed = 0; seed < kFirstSeeds; ++seed) wins += outcomes[humanFrom + c * kFirstSeeds + size_t(seed)].won;
    EXPECT_GE(wins, kFirstSeedsWins) << file << ": " << first[c].what << " won on " << wins << " of seeds 1-"
                                     << kFirstSeeds;
  }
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
      EXPECT_EQ(o.stars, 3) << file << ", " << check.what << ", seed " << seed
                            << ": won within the balls that give 3 stars";
    }
    if (!check.drops) continue;
    // A small phone's wine plays a little differently: the solution may lose one seed more there.
    const int need = check.memoryMB == LevelLab::kRatedMemoryMB ? RobustRule::kCentreWins : RobustRule::kEdgeWins;
    EXPECT_GE(wins, need) << file << ": " << check.what << " won on " << wins << " of " << RobustRule::kSeeds
                          << " seeds";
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
