// Questions of "wins on N of 20 seeds" stop playing once their answer is certain, and the answer
// is the one every seed would give; an audit names what breaks the human rule.
#include <gtest/gtest.h>

#include "solver/FairnessAudit.h"
#include "solver/LevelLab.h"
#include "solver/SeedTally.h"
#include "solver/Solver.h"

namespace {

using glassfall::AttemptSpec;
using glassfall::LevelLab;
using glassfall::SeedQuestion;

// One glass that a long slope reaches, and a ledge far right that catches what misses it.
const char* kSlopeLevel = R"({"level": 1, "levelControl": {"numberOfBall": 2, "ballRequired": 2},
  "objects": [{"name": "Ball", "prefab": "Ball", "position": [0, 3.6]},
              {"name": "Ground", "prefab": "Ground", "position": [0, -4.6]},
              {"name": "Slope", "prefab": "Platform", "position": [-0.605, 1.087], "rotation": -22, "scale": [2.6, 1]},
              {"name": "Ledge", "prefab": "Platform", "position": [1.05, -0.05], "scale": [0.5, 1]},
              {"name": "Glass", "prefab": "WineGlass", "position": [1.0, 0.625]}],
  "solution": {"drops": [-0.6, -0.6], "seconds": 10},
  "rating": {"minBalls": 2, "windows": [0.3, 0.3], "releaseDelays": [0.3, 3.0]}})";

TEST(SeedTallyTest, StopsOnceTheAnswerIsCertainAndGivesTheAnswerOfEverySeed) {
  LevelLab lab(kSlopeLevel, "slope.json");
  const std::vector<SeedQuestion> qs = {
      {{{-0.6f, 0.3f}}, 18},  // on the slope: wins
      {{{2.4f, 1.5f}}, 18},   // far right: loses
      {{{2.4f, 1.5f}}, 1},    // nor does it win once
      {{{-0.6f, 3.0f}}, 10},  // wins half the seeds
  };
  const auto answers = glassfall::tallySeeds(lab, qs, 20, 2);
  for (size_t q = 0; q < qs.size(); ++q) {
    std::vector<AttemptSpec> every;
    for (int s = 1; s <= 20; ++s) every.push_back({qs[q].drops, uint64_t(s), 12});
    int wins = 0;
    for (const auto& o : lab.run(every, 2)) wins += o.won;
    EXPECT_EQ(answers[q].yes, wins >= qs[q].need) << "question " << q;
    EXPECT_LE(answers[q].wins, wins) << "question " << q;
  }
  EXPECT_TRUE(answers[0].yes);
  EXPECT_FALSE(answers[1].yes);
  EXPECT_LE(answers[1].played, 6) << "three losses settle 18 of 20";
  EXPECT_EQ(answers[2].played, 20) << "no win yet: every seed is played";
  EXPECT_LE(answers[3].played, 12) << "ten wins settle 10 of 20";
}

// The slope level rated with a window wider than its slope: the audit names the points of the
// window past the slope's upper end (its end let go early and late too), and nothing else. A whole level's audit, so heavy (as the level
// replays are).
TEST(AuditReplayTest, NamesThePointsOfAWindowThatLose) {
  std::string wide = kSlopeLevel;
  wide.replace(wide.find("\"ballRequired\": 2"), 17, "\"ballRequired\": 1");
  wide.replace(wide.find("[-0.6, -0.6]"), 12, "[-1.4]");
  wide.replace(wide.find("\"minBalls\": 2, \"windows\": [0.3, 0.3]"), 36, "\"minBalls\": 1, \"windows\": [1.6]");
  glassfall::AuditOptions options;
  options.jobs = 2;
  const glassfall::AuditReport r = glassfall::auditLevel(wide, "wide.json", options);
  EXPECT_FALSE(r.fair());
  EXPECT_EQ(r.releasesFailed, 0) << r.json();
  EXPECT_GT(r.pointsFailed, 0) << r.json();
  EXPECT_LT(r.pointsFailed, r.pointsTried) << r.json();
  EXPECT_TRUE(r.shortcut.empty());
  for (const std::string& f : r.failures) EXPECT_NE(f.find("window"), std::string::npos) << f;
}

}  // namespace
