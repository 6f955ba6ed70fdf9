// A level lab plays attempts exactly as the game plays them through the pointer, whatever the
// order, the number of processes or what ran before.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/resources/Resources.h"
#include "engine/ui/EventSystem.h"
#include "scenes/LevelAutoplay.h"
#include "scenes/LevelLoader.h"
#include "solver/LevelLab.h"
#include "support/GameHarness.h"

namespace {

using glassfall::AttemptOutcome;
using glassfall::AttemptSpec;
using glassfall::LevelLab;

std::string levelText(int level) { return gf::Resources::readText(glassfall::LevelLoader::fileName(level)); }

// A ramp onto a ledge where a crate stands against a glass; a beam keeps the ball behind the
// crate and a roof keeps it off the glass.
const char* kCrateLevel = R"({"level": 3, "levelControl": {"numberOfBall": 2, "ballRequired": 1},
  "objects": [{"name": "Ball", "prefab": "Ball", "position": [0, 3.6]},
              {"name": "Ground", "prefab": "Ground", "position": [0, -4.6]},
              {"name": "Ramp", "prefab": "Platform", "position": [-1.216, 0.65], "rotation": -30, "scale": [2.0, 1]},
              {"name": "Ledge", "prefab": "Platform", "position": [0.045, 0.0], "scale": [1.69, 1]},
              {"name": "Beam", "prefab": "Platform", "position": [0.36, 0.8], "scale": [0.5, 1]},
              {"name": "Crate", "prefab": "Crate", "position": [0.4, 0.34]},
              {"name": "Roof", "prefab": "Platform", "position": [1.19, 1.45]},
              {"name": "Glass", "prefab": "WineGlass", "position": [0.84, 0.675]}]})";

struct Sample {
  const char* name;
  int level;
  std::vector<glassfall::Drop> drops;
  uint64_t seed;
};

const std::vector<Sample>& samples() {
  static const std::vector<Sample> list = {
      {"OneBallWin", 1, {{-0.5f}}, 1},
      {"BallsThatMiss", 1, {{2.5f}, {2.5f}, {2.5f}}, 3},
      {"CrateLevel", 3, {{-1.5f}}, 2},
      {"ThreeBallsThreeGlasses", 10, {{-1.2f}, {1.2f}, {0.0f}}, 4},
      {"FewerDropsThanBallsSettle", 10, {{-1.2f}}, 5},
      {"WaitBeforeRelease", 2, {{-1.1f, 0.7f}, {1.0f}}, 6},
  };
  return list;
}

void expectSame(const AttemptOutcome& a, const AttemptOutcome& b, const std::string& what) {
  EXPECT_EQ(a.won, b.won) << what;
  EXPECT_EQ(a.lost, b.lost) << what;
  EXPECT_EQ(a.ballsDropped, b.ballsDropped) << what;
  EXPECT_EQ(a.stars, b.stars) << what;
  EXPECT_EQ(a.seconds, b.seconds) << what;
  EXPECT_EQ(a.glasses, b.glasses) << what;
  EXPECT_EQ(a.broken, b.broken) << what;
  EXPECT_EQ(a.settled, b.settled) << what;
  EXPECT_EQ(a.touched, b.touched) << what;
  EXPECT_EQ(a.error, "") << what;
}

// The same attempts through the lab, forked, and through the game as `sim` starts it.
TEST(LevelLabTest, PlaysAttemptsAsTheGameDoes) {
  std::vector<std::vector<AttemptOutcome>> byLevel(11);
  for (int level : {1, 2, 3, 10}) {
    std::vector<AttemptSpec> specs;
    for (const Sample& s : samples())
      if (s.level == level) specs.push_back({s.drops, s.seed, 12});
    LevelLab lab(levelText(level), glassfall::LevelLoader::fileName(level));
    byLevel[size_t(level)] = lab.run(specs, 2);
  }
  std::vector<size_t> used(11, 0);
  bool won = false, lost = false, settled = false;
  for (const Sample& s : samples()) {
    const AttemptOutcome& fromLab = byLevel[size_t(s.level)][used[size_t(s.level)]++];
    // A fresh game whose own seed differs: the attempt's seed governs from the level's load.
    gftest::GameHarness game(540, 960, /*render=*/false, /*seed=*/99);
    glassfall::AutoplayPlan plan;
    plan.level = s.level;
    for (const auto& d : s.drops) plan.drops.push_back({d.x, d.wait});
    plan.seed = (long long)s.seed;
    plan.logTouches = true;
    AttemptOutcome direct = glassfall::outcomeOf(glassfall::LevelAutoplay::play(plan));
    // The lab names only the level file's own objects (no side walls, wine or other balls).
    auto text = nlohmann::json::parse(levelText(s.level));
    std::erase_if(direct.touched, [&](const std::string& name) {
      for (const auto& o : text["objects"])
        if (o["name"] == name) return false;
      return true;
    });
    expectSame(fromLab, direct, s.name);
    won |= direct.won;
    lost |= direct.lost;
    settled |= direct.settled;
  }
  EXPECT_TRUE(won && lost && settled) << "the samples cover a win, a loss and a run that settled";
}

TEST(LevelLabTest, GivesTheSameOutcomesInAnyOrderAndOnAnyNumberOfCores) {
  LevelLab lab(kCrateLevel, "crate.json");
  std::vector<AttemptSpec> specs;
  for (float x : {-1.6f, -0.9f, 0.9f, 2.4f})
    for (uint64_t seed : {1, 2}) specs.push_back({{{x}, {x / 2}}, seed, 12});
  auto once = lab.run(specs, 1);
  std::vector<AttemptSpec> reversed(specs.rbegin(), specs.rend());
  auto again = lab.run(reversed, 4);
  std::reverse(again.begin(), again.end());
  for (size_t i = 0; i < specs.size(); ++i) expectSame(once[i], again[i], "attempt " + std::to_string(i));
  EXPECT_TRUE(std::any_of(once.begin(), once.end(), [](const AttemptOutcome& o) { return o.won; }));
  EXPECT_TRUE(std::any_of(once.begin(), once.end(), [](const AttemptOutcome& o) { return !o.won; }));
}

// Attempts alike but for their last drop are played once up to it and forked there: each ends
// exactly as when played alone, down to the state digest (one drop each: they share the load and
// the hold before the release; a prefix that already wins makes no last drop; another seed or
// phone is a group of its own).
TEST(LevelLabTest, AttemptsSharingAllButTheirLastDropEndAsIfPlayedAlone) {
  struct Case {
    int level;
    std::vector<std::vector<glassfall::Drop>> drops;
  };
  const Case cases[] = {
      {1, {{{-0.5f}, {1.0f}}, {{-0.5f}, {-1.2f}}, {{2.5f}, {-0.5f}}, {{2.5f}, {0.3f, 0.6f}}}},
      {3, {{{-1.4f}}, {{-0.2f}}, {{1.1f}}, {{1.6f, 0.5f}}}},
      // Forked at their releases, the longest hold last whatever the order asked.
      {3, {{{-1.4f, 2.9f}}, {{-1.4f, 0.3f}}, {{0.9f, 1.55f}}, {{-1.4f, 1.55f}}, {{-0.2f, 0.3f}}}},
      {10, {{{-1.2f}, {1.2f}, {0.0f}}, {{-1.2f}, {1.2f}, {0.6f}}, {{-1.2f}, {1.2f}, {-0.3f, 0.4f}}, {{-1.2f}, {0.9f}}}},
  };
  for (const Case& c : cases) {
    LevelLab lab(levelText(c.level), glassfall::LevelLoader::fileName(c.level));
    std::vector<AttemptSpec> specs;
    for (uint64_t seed : {1, 2})
      for (const auto& d : c.drops) specs.push_back({d, seed, 12});
    specs.push_back({c.drops.front(), 1, 12, LevelLab::kSmallPhoneMemoryMB});
    const auto shared = lab.run(specs, 2);
    for (size_t i = 0; i < specs.size(); ++i) {
      const std::string what = "level " + std::to_string(c.level) + ", attempt " + std::to_string(i);
      const AttemptOutcome alone = lab.run({specs[i]}, 1).front();
      expectSame(shared[i], alone, what);
      EXPECT_EQ(shared[i].digest, alone.digest) << what;
    }
  }
}

// Headless play skips the UI's layout and hover test while the pointer rests: the levels play the
// same with and without it.
TEST(LevelLabTest, SkippingIdleUiFramesChangesNoOutcome) {
  for (int level : {1, 7, 10}) {
    LevelLab lab(levelText(level), glassfall::LevelLoader::fileName(level));
    std::vector<AttemptSpec> specs;
    for (uint64_t seed : {1, 2}) {
      AttemptSpec s;
      for (const auto& d : lab.info().solution) s.drops.push_back({d.x, d.wait});
      s.seed = seed;
      specs.push_back(s);
      specs.push_back({{{-2.0f}, {0.5f, 0.4f}}, seed, 12});
    }
    auto* ui = gf::EventSystem::instance();
    ASSERT_TRUE(ui);
    ui->skipIdleFrames = true;
    auto skipping = lab.run(specs, 2);
    ui->skipIdleFrames = false;
    auto full = lab.run(specs, 2);
    for (size_t i = 0; i < specs.size(); ++i)
      expectSame(skipping[i], full[i], "level " + std::to_string(level) + ", attempt " + std::to_string(i));
  }
}

// An attempt may ask for another phone's memory, and so its wine: it plays as a lab made for
// that phone plays it, and the lab's other attempts keep the lab's own.
TEST(LevelLabTest, AnAttemptOfAnotherPhonePlaysAsALabMadeForThatPhone) {
  const int level = 10;
  std::vector<AttemptSpec> specs;
  for (uint64_t seed : {1, 2, 3}) {
    specs.push_back({{{-1.2f}, {1.2f}, {0.0f}}, seed, 12});
    specs.push_back({{}, seed, 12});
  }
  std::vector<AttemptOutcome> small, rated;
  {
    LevelLab lab(levelText(level), glassfall::LevelLoader::fileName(level), LevelLab::kSmallPhoneMemoryMB);
    small = lab.run(specs, 2);
  }
  {
    LevelLab lab(levelText(level), glassfall::LevelLoader::fileName(level));
    rated = lab.run(specs, 2);
    std::vector<AttemptSpec> mixed = specs;
    for (size_t i = 0; i < mixed.size(); i += 2) mixed[i].memoryMB = LevelLab::kSmallPhoneMemoryMB;
    auto out = lab.run(mixed, 2);
    for (size_t i = 0; i < specs.size(); ++i)
      expectSame(out[i], i % 2 == 0 ? small[i] : rated[i], "attempt " + std::to_string(i));
  }
  bool differs = false;
  for (size_t i = 0; i < specs.size(); ++i) differs |= small[i].seconds != rated[i].seconds;
  EXPECT_TRUE(differs) << "the two phones' wine plays alike: the sample shows nothing";
}

TEST(LevelLabTest, NamesWhatTheBallsTouched) {
  LevelLab lab(kCrateLevel, "crate.json");
  auto out = lab.run({{{{-1.5f}}, 1, 12}, {{{2.5f}}, 1, 12}}, 2);
  EXPECT_TRUE(out[0].won);
  EXPECT_EQ(out[0].touched, (std::vector<std::string>{"Crate", "Ledge", "Ramp"}))
      << "the crate, not the ball, met the glass";
  EXPECT_EQ(out[1].touched, std::vector<std::string>{"Ground"});
  EXPECT_TRUE(std::is_sorted(out[0].touched.begin(), out[0].touched.end()));
}

TEST(LevelLabTest, RefusesABadLevelNamingFileObjectAndField) {
  std::string text = kCrateLevel;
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
