// What every shipped level file records of its rating, and the limits the levels keep together:
// ballRequired is the fewest balls of a robust win, each drop's window is wide enough to hit.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/resources/Resources.h"
#include "scenes/LevelLoader.h"
#include "solver/FairnessAudit.h"
#include "solver/Solver.h"

namespace {

using glassfall::LevelLoader;
using nlohmann::json;

constexpr float kWideWindow = 0.3f, kEarlyWindow = 0.6f;  // a drop's window; levels 1..20 are kinder
constexpr int kEarlyLevels = 20;

json ratingOf(int level) {
  json doc = json::parse(gf::Resources::readText(LevelLoader::fileName(level)));
  return doc.value("rating", json());
}

TEST(LevelRatingTest, EveryLevelRecordsARatingThatMatchesItsFile) {
  for (int level = 1; level <= LevelLoader::levelCount(); ++level) {
    SCOPED_TRACE(LevelLoader::fileName(level));
    json rating = ratingOf(level);
    ASSERT_TRUE(rating.is_object()) << "no \"rating\": rate it with glassfall solve --level " << level << " --write";
    auto info = LevelLoader::readInfo(level);
    EXPECT_EQ(rating["minBalls"], info.ballRequired) << "ballRequired is the fewest balls of a robust win";
    EXPECT_EQ(rating["windows"].size(), info.solution.size()) << "a window for every recorded drop";
    EXPECT_GE(rating["seedsWon"].get<int>(), glassfall::RobustRule::kCentreWins);
    // A timed drop ("x@t") has its run of winning waits, about t and wide enough to catch.
    const auto timeWindows = glassfall::timeWindowsOf(gf::Resources::readText(LevelLoader::fileName(level)));
    for (size_t d = 0; d < info.solution.size(); ++d) {
      if (info.solution[d].wait <= 0) continue;
      ASSERT_LT(d, timeWindows.size()) << "drop " << d + 1 << " is timed: its rating gives its time window";
      const auto& w = timeWindows[d];
      EXPECT_TRUE(w.timed() && w.from <= info.solution[d].wait && info.solution[d].wait <= w.to) << "drop " << d + 1;
      EXPECT_GE(w.to - w.from, glassfall::HumanRule::kMinTimeWindow - 1e-3f) << "drop " << d + 1;
    }
    double share = rating["winShare"];  // 0 is a fair measure: random drops may never win
    EXPECT_GE(share, 0);
    EXPECT_LE(share, 1);
  }
}

TEST(LevelRatingTest, DropWindowsAreWideEnoughToHit) {
  int narrow = 0;  // levels that use the one-in-ten allowance
  const int levels = LevelLoader::levelCount();
  for (int level = 1; level <= levels; ++level) {
    json rating = ratingOf(level);
    if (!rating.is_object()) continue;  // reported by the test above
    float least = 1e9f;
    for (float w : rating["windows"].get<std::vector<float>>()) least = std::min(least, w);
    const float wanted = level <= kEarlyLevels ? kEarlyWindow : kWideWindow;
    if (least >= wanted) continue;
    ++narrow;
    EXPECT_GE(least, glassfall::RobustRule::kMinWindow)
        << LevelLoader::fileName(level) << ": a drop's window of " << least;
  }
  EXPECT_LE(narrow * 10, std::max(levels, 10))
      << narrow << " of " << levels << " levels have a window below the limit; at most one in ten may";
}

}  // namespace
