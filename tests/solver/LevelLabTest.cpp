// A level lab plays attempts exactly as the game plays them through the pointer, whatever the
// order, the number of processes or what ran before.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/resources/Resources.h"
#include "scenes/LevelAutoplay.h"
#include "scenes/LevelLoader.h"
#include "solver/LevelLab.h"
#include "support/GameHarness.h"

namespace {

using glassfall::AttemptOutcome;
using glassfall::AttemptSpec;
using glassfall::LevelLab;

std::string levelText(int level) { return gf::Resources::readText(glassfall::LevelLoader::fileName(level)); }

struct Sample {
  const char* name;
  int level;
  std::vector<glassfall::Drop> drops;
  uint64_t seed;
};

const std::vector<Sample>& samples() {
  static const std::vector<Sample> list = {
      {"OneBallWin", 1, {{-1.1f}}, 1},
      {"OneBallLoss", 1, {{2.6f}}, 3},
      {"CrateLevel", 3, {{-1.8f}}, 2},
      {"ThreeBallsHeaviest", 10, {{-1.8f}, {1.5f}, {-2.0f}}, 4},
      {"TwoOfThreeBallsSettle", 9, {{-1.6f}, {0.3f}}, 5},
      {"WaitBeforeRelease", 2, {{-1.7f, 0.7f}, {1.6f}}, 6},
  };
  return list;
}

void expectSame(const AttemptOutcome& a, const AttemptOutcome& b, const std::string& what) {
  EXPECT_EQ(a.won, b.won) << what;
  EXPECT_EQ(a.lost, b.lost) << what;
  EXPECT_EQ(a.ballsDropped, b.ballsDropped) << what;
  EXPECT_EQ(a.stars, b.stars) << what;
  EXPECT_EQ(a.seconds, b.seconds) << what;
  EXPECT_EQ(a.broken, b.broken) << what;
  EXPECT_EQ(a.settled, b.settled) << what;
  EXPECT_EQ(a.touched, b.touched) << what;
  EXPECT_EQ(a.error, "") << what;
}

// The same attempts through the lab, forked, and through the game as `sim` starts it.
TEST(LevelLabTest, PlaysAttemptsAsTheGameDoes) {
  std::vector<std::vector<AttemptOutcome>> byLevel(11);
  for (int level : {1, 2, 3, 9, 10}) {
    std::vector<AttemptSpec> specs;
    for (const Sample& s : samples())
      if (s.level == level) specs.push_back({s.drops, s.seed, 12});
    LevelLab lab(levelText(level), glassfall::LevelLoader::fileName(level));
    byLevel[size_t(level)] = lab.run(specs, 2);
  }
  std::vector<size_t> used(11, 0);
  for (const Sample& s : samples()) {
    const AttemptOutcome& fromLab = byLevel[size_t(s.level)][used[size_t(s.level)]++];
    // A fresh game whose own seed differs: the attempt's seed governs from the level's load.
    gftest::GameHarness game(540, 960, /*render=*/false, /*seed=*/99);
    glassfall::AutoplayPlan plan;
    plan.level = s.level;
    for (const auto& d : s.drops) plan.drops.push_back({d.x, d.wait});
    plan.seed = (long long)s.seed;
    plan.logTouches = true;
    glassfall::AutoplayResult r = glassfall::LevelAutoplay::play(plan);
    AttemptOutcome direct;
    direct.won = r.won;
    direct.lost = r.lost;
    direct.ballsDropped = r.ballsDropped;
    direct.stars = r.stars;
    direct.seconds = r.seconds;
    direct.broken = r.broken;
    direct.settled = r.settled;
    // The lab names only the level file's own objects (no side walls, wine or other balls).
    auto text = nlohmann::json::parse(levelText(s.level));
    for (const std::string& name : r.touched)
      for (const auto& o : text["objects"])
        if (o["name"] == name) direct.touched.push_back(name);
    expectSame(fromLab, direct, s.name);
  }
}

TEST(LevelLabTest, GivesTheSameOutcomesInAnyOrderAndOnAnyNumberOfCores) {
  LevelLab lab(levelText(9), glassfall::LevelLoader::fileName(9));
  std::vector<AttemptSpec> specs;
  for (float x : {-1.6f, -0.4f, 0.9f, 2.2f})
    for (uint64_t seed : {1, 2}) specs.push_back({{{x}, {-1.6f}, {1.4f}}, seed, 12});
  auto once = lab.run(specs, 1);
  std::vector<AttemptSpec> reversed(specs.rbegin(), specs.rend());
  auto again = lab.run(reversed, 4);
  std::reverse(again.begin(), again.end());
  for (size_t i = 0; i < specs.size(); ++i) expectSame(once[i], again[i], "attempt " + std::to_string(i));
  EXPECT_TRUE(std::any_of(once.begin(), once.end(), [](const AttemptOutcome& o) { return o.won; }));
  EXPECT_TRUE(std::any_of(once.begin(), once.end(), [](const AttemptOutcome& o) { return !o.won; }));
}

TEST(LevelLabTest, NamesWhatTheBallsTouched) {
  LevelLab lab(levelText(3), glassfall::LevelLoader::fileName(3));
  auto out = lab.run({{{{-1.8f}}, 1, 12}, {{{2.5f}}, 1, 12}}, 2);
  EXPECT_TRUE(out[0].won);
  EXPECT_NE(std::find(out[0].touched.begin(), out[0].touched.end(), "Crate"), out[0].touched.end());
  EXPECT_EQ(out[1].touched, std::vector<std::string>{"Ground"});
  EXPECT_TRUE(std::is_sorted(out[0].touched.begin(), out[0].touched.end()));
}

TEST(LevelLabTest, RefusesABadLevelNamingFileObjectAndField) {
  std::string text = levelText(1);
  text.replace(text.find("\"WineGlass\""), 11, "\"Teapot\"");
  try {
    LevelLab lab(text, "levels/broken.json");
    FAIL() << "a level with an unknown prefab was accepted";
  } catch (const gf::DataError& e) {
    EXPECT_EQ(e.file(), "levels/broken.json");
    EXPECT_EQ(e.object(), "Glass");
    EXPECT_EQ(e.field(), "prefab");
  }
  EXPECT_THROW(LevelLab("{not json", "levels/x.json"), gf::DataError);
}

}  // namespace
