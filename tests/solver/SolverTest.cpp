// The solver rates a level from its text: the fewest balls of a robust win, the drops at the
// centre of their windows, and what it writes back into the level file.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "solver/LevelLab.h"
#include "solver/Solver.h"

namespace {

using glassfall::SolveOptions;
using nlohmann::json;

// One glass that a long slope reaches: won by one ball dropped anywhere on the slope.
const char* kSlopeLevel = R"({"level": 1, "title": "Slope", "levelControl": {"numberOfBall": 2, "ballRequired": 2},
  "objects": [{"name": "Ball", "prefab": "Ball", "position": [0, 3.6]},
              {"name": "Ground", "prefab": "Ground", "position": [0, -4.6]},
              {"name": "Slope", "prefab": "Platform", "position": [-0.605, 1.087], "rotation": -22, "scale": [2.6, 1]},
              {"name": "Ledge", "prefab": "Platform", "position": [1.05, -0.05], "scale": [0.5, 1]},
              {"name": "Glass", "prefab": "WineGlass", "position": [1.0, 0.625]}],
  "solution": {"drops": [0, 0], "seconds": 10}})";

SolveOptions quick() {
  SolveOptions o;
  o.jobs = 2;
  o.budgetSeconds = 300;
  return o;
}

TEST(SolverTest, RatesALevelAndWritesTheRatingIntoItsFile) {
  glassfall::SolveReport r = glassfall::solveLevel(kSlopeLevel, "slope.json", quick());
  ASSERT_TRUE(r.robust) << r.json();
  EXPECT_EQ(r.minBalls, 1);
  ASSERT_EQ(r.solution.size(), 1u);
  ASSERT_EQ(r.windows.size(), 1u);
  EXPECT_GE(r.windows[0], 0.6f) << "the slope is wide";
  EXPECT_GT(r.solution[0].x, -1.9f);
  EXPECT_LT(r.solution[0].x, 0.6f) << "the drop lands on the slope";
  EXPECT_GE(r.seedsWon, glassfall::RobustRule::kCentreWins);
  EXPECT_GT(r.winShare, 0.2);
  EXPECT_LT(r.winShare, 1.0);
  json report = json::parse(r.json());
  for (const char* key : {"minBalls", "solution", "windows", "winShare", "seedsWon", "attempts", "wallSeconds"})
    EXPECT_TRUE(report.contains(key)) << key;

  json file = json::parse(glassfall::withRating(kSlopeLevel, r));
  EXPECT_EQ(file["levelControl"]["ballRequired"], 1);
  EXPECT_EQ(file["levelControl"]["numberOfBall"], 2) << "the player keeps the spare ball";
  EXPECT_EQ(file["solution"]["drops"].size(), 1u);
  EXPECT_EQ(file["rating"]["minBalls"], 1);
  EXPECT_EQ(file["rating"]["windows"].size(), 1u);
  EXPECT_EQ(file["solution"]["seconds"], 10) << "the rest of the file is kept";
}

// A ball dropped near the middle of this level's stretch of wins (about x = -0.83) hits the
// step's corner and loses on half the seeds, while points on either side win on all of them.
// The solver looks beside the middle before it asks for a ball more. A whole level's rating, so
// heavy (as the level replays are).
TEST(SolverReplayTest, AStretchWhoseMiddleLosesOnSomeSeedsIsWonBesideIt) {
  std::ifstream in(std::string(GLASSFALL_TESTS_DIR) + "/solver/data/middle_loses_on_some_seeds.json");
  std::stringstream text;
  text << in.rdbuf();
  glassfall::SolveReport r = glassfall::solveLevel(text.str(), "middle_loses_on_some_seeds.json", quick());
  ASSERT_TRUE(r.robust) << r.json();
  EXPECT_EQ(r.minBalls, 1) << r.json();
  ASSERT_EQ(r.windows.size(), 1u);
  EXPECT_GE(r.windows[0], 0.6f) << r.json();
}

TEST(SolverTest, QuickSearchFindsTheRobustWinAndRefusesWhatIsNot) {
  std::string blocked = kSlopeLevel;
  // A roof over everything: no ball gets through.
  blocked.insert(blocked.find("{\"name\": \"Glass\""),
                 R"({"name": "Roof", "prefab": "Platform", "position": [0, 2.6], "scale": [8, 1]}, )");
  {
    glassfall::LevelLab lab(kSlopeLevel, "slope.json");
    auto drops = glassfall::quickRobustWin(lab, 1, 2);
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_LT(drops[0].x, 0.6f);
  }
  glassfall::LevelLab lab(blocked, "blocked.json");
  EXPECT_TRUE(glassfall::quickRobustWin(lab, 1, 2).empty());
}

TEST(SolverTest, ALevelThatBreaksItselfIsNotRated) {
  std::string early = kSlopeLevel;
  // The glass stands on the ground: it breaks before any ball is dropped.
  early.replace(early.find("[1.0, 0.625]"), 12, "[1.0, -3.5]");
  glassfall::SolveReport r = glassfall::solveLevel(early, "early.json", quick());
  EXPECT_FALSE(r.robust);
  EXPECT_EQ(r.minBalls, 0);
  EXPECT_NE(r.problem.find("before any ball"), std::string::npos) << r.json();
  EXPECT_NE(r.json().find("\"problem\""), std::string::npos);
}

}  // namespace
