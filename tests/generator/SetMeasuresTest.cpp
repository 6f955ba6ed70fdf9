// How the set is judged as puzzles: the layout distance sees through mirrored and shifted copies
// and not through a real change, a chain is a glass broken by something other than a ball, and
// the chapter table counts what it says it counts.
#include <gtest/gtest.h>

#include "generator/BallTracer.h"
#include "generator/SetMeasures.h"
#include "generator/VarietyCheck.h"

namespace {

using namespace glassfall::gen;
using nlohmann::json;

// A crate on a ledge beside a glass on its shelf, and a ramp above: a typical small level.
json crateLevel() {
  return json::parse(R"({"objects": [
    {"name": "Ball", "prefab": "Ball", "position": [0, 3.6]},
    {"name": "Ledge1", "prefab": "Platform", "position": [-1.0, 0.4], "scale": [0.8, 1]},
    {"name": "Crate1", "prefab": "Crate", "position": [-0.7, 0.75]},
    {"name": "Shelf1", "prefab": "Platform", "position": [0.1, 0.2], "scale": [0.7, 1]},
    {"name": "Glass1", "prefab": "WineGlass", "position": [0.15, 0.9]},
    {"name": "Ramp1", "prefab": "Platform", "position": [1.2, 2.0], "rotation": 20, "scale": [1.5, 1]}]})");
}

json changed(json level, const std::function<void(json& object)>& change) {
  for (auto& o : level["objects"])
    if (o["name"] != "Ball") change(o);
  return level;
}

TEST(LayoutDistance, MirroredAndShiftedCopiesAreTheSameAndRealChangesAreNot) {
  const Layout original = Layout::of(crateLevel());
  struct Case {
    const char* what;
    json level;
    bool nearCopy;
  };
  const Case cases[] = {
      {"itself", crateLevel(), true},
      {"shifted right and down",
       changed(crateLevel(),
               [](json& o) {
                 o["position"][0] = o["position"][0].get<float>() + 0.9f;
                 o["position"][1] = o["position"][1].get<float>() - 1.3f;
               }),
       true},
      {"mirrored left to right",
       changed(crateLevel(),
               [](json& o) {
                 o["position"][0] = -o["position"][0].get<float>();
                 if (o.contains("rotation")) o["rotation"] = -o["rotation"].get<float>();
               }),
       true},
      {"the ramp turned the other way",
       changed(crateLevel(),
               [](json& o) {
                 if (o.contains("rotation")) o["rotation"] = -o["rotation"].get<float>();
               }),
       false},
      {"the glass on the other side of the crate",
       changed(crateLevel(),
               [](json& o) {
                 if (o["name"] == "Glass1" || o["name"] == "Shelf1") o["position"][0] = -1.9f;
               }),
       false},
      {"a crate where the ramp was",
       changed(crateLevel(),
               [](json& o) {
                 if (o["name"] == "Ramp1") o = {{"name", "Crate2"}, {"prefab", "Crate"}, {"position", {1.2, 2.0}}};
               }),
       false},
  };
  for (const Case& c : cases) {
    const float d = layoutDistance(original, Layout::of(c.level));
    EXPECT_EQ(d < kNearCopyDistance, c.nearCopy) << c.what << ": distance " << d;
    EXPECT_NEAR(d, layoutDistance(Layout::of(c.level), original), 1e-4) << c.what << ": the same both ways";
  }
}

TEST(LayoutDistance, TheClosestPairsComeFirst) {
  json mirrored = changed(crateLevel(), [](json& o) { o["position"][0] = -o["position"][0].get<float>(); });
  mirrored["objects"][5]["rotation"] = -20;
  json moved = changed(crateLevel(), [](json& o) {
    if (o["name"] == "Ramp1") o["position"] = {-1.5, -2.5};
  });
  const std::vector<Layout> layouts = {Layout::of(crateLevel()), Layout::of(moved), Layout::of(mirrored)};
  const auto pairs = closestPairs(layouts, 2);
  ASSERT_EQ(pairs.size(), 2u);
  EXPECT_EQ(pairs[0].a, 0u);
  EXPECT_EQ(pairs[0].b, 2u);
  EXPECT_LT(pairs[0].distance, 0.01f);
  EXPECT_LE(pairs[0].distance, pairs[1].distance);
}

TEST(SetMeasures, AChainIsAGlassBrokenByWhatTheBallsSetGoing) {
  TraceResult t;
  t.balls.resize(1);
  t.balls[0].releasedAt = 1.0f;
  t.balls[0].touches = {{0.5f, "Ledge1"}, {0.9f, "Crate1"}, {1.6f, "Glass2"}};
  t.brokenGlasses = {{"Glass2", 2.9f, 2.6f}};
  EXPECT_FALSE(t.brokeThroughAChain()) << "the ball itself knocked the one glass over";
  t.brokenGlasses = {{"Glass2", 2.9f, 2.6f}, {"Glass1", 2.4f, 2.1f}};
  EXPECT_TRUE(t.brokeThroughAChain()) << "the crate knocked Glass1 over";
  t.brokenGlasses = {{"Glass2", 2.9f, 2.3f}};
  EXPECT_TRUE(t.brokeThroughAChain()) << "the ball met Glass2 only once the crate had set it falling";
  t.brokenGlasses = {};
  EXPECT_FALSE(t.brokeThroughAChain());
}

TEST(SetMeasures, ALaterBallUsesTheEarlierWhenAloneItLeavesItsOwnGlassStanding) {
  struct Case {
    const char* what;
    std::set<std::string> byEarlier, byLaterAlone;
    bool uses;
  };
  const std::set<std::string> all = {"Glass1", "Glass2"};
  const Case cases[] = {
      {"the later drop alone misses the glass it breaks after the earlier one", {"Glass1"}, {}, true},
      {"the later drop alone breaks its glass too", {"Glass1"}, {"Glass2"}, false},
      {"alone, the later drop breaks only the earlier ball's glass", {"Glass1"}, {"Glass1"}, true},
      {"the earlier drop breaks both: the later one has no work", {"Glass1", "Glass2"}, {}, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SetMeasures::laterUsesEarlier(all, c.byEarlier, c.byLaterAlone), c.uses) << c.what;
}

TEST(SetMeasures, ALosingTryEndsOnADecoyWhenItsLastPieceIsOneTheSolutionNeverUses) {
  TraceResult solved;
  solved.balls.resize(1);
  solved.balls[0].touches = {{0.4f, "Pad1"}, {1.0f, "Crate1"}};
  TraceResult tried;
  tried.balls.resize(2);
  tried.balls[1].releasedAt = 3;
  tried.balls[0].touches = {{0.5f, "Ramp2"}, {1.0f, "Ground"}};
  tried.balls[1].touches = {{0.3f, "Pad1"}, {0.8f, "Wall"}};
  EXPECT_FALSE(SetMeasures::endedOnDecoy(tried, solved)) << "the last piece met, the pad, is on the way that wins";
  tried.balls[1].touches = {{0.3f, "Pad1"}, {0.6f, "Ledge3"}, {0.8f, "Shelf1"}, {0.9f, "Glass1"}};
  EXPECT_TRUE(SetMeasures::endedOnDecoy(tried, solved)) << "the ledge caught it; shelves and glasses are no pieces";
  tried.balls[1].touches = {{0.2f, "Ground"}};
  EXPECT_TRUE(SetMeasures::endedOnDecoy(tried, solved)) << "the first ball's ramp, then empty air";
  tried.balls[0].touches.clear();
  EXPECT_FALSE(SetMeasures::endedOnDecoy(tried, solved)) << "no piece at all is no decoy";
}

TEST(SetMeasures, TheChapterTableCountsLevelsAsThePlayerMeetsThem) {
  std::vector<LevelMeasure> levels;
  for (int level = 21; level <= 40; ++level) {
    LevelMeasure m;
    m.level = level;
    m.rated = true;
    m.winShare = 0.01 * (level - 20);  // 0.01 .. 0.20: median 0.105
    m.ballRequired = level <= 25 ? 2 : 1;
    m.glasses = level % 2 ? 2 : 1;
    m.chain = level <= 28;
    m.solutionWon = true;
    m.randomTryWon = level == 30;
    m.laterUsesEarlier = level <= 23;
    m.randomTryEndedOnDecoy = level >= 31;
    levels.push_back(m);
  }
  LevelMeasure first;
  first.level = 5;
  first.randomTryWon = true;
  first.solutionWon = true;
  levels.push_back(first);
  const auto chapters = SetMeasures::chapters(levels);
  ASSERT_EQ(chapters.size(), 2u);
  const ChapterSummary& c = chapters[1];
  EXPECT_EQ(c.first, 21);
  EXPECT_EQ(c.levels, 20);
  EXPECT_NEAR(c.medianWinShare, 0.105, 1e-9);
  EXPECT_NEAR(c.twoBallShare, 0.25, 1e-9);
  EXPECT_NEAR(c.chainShare, 0.4, 1e-9);
  EXPECT_NEAR(c.glassesPerLevel, 1.5, 1e-9);
  EXPECT_EQ(c.randomTryWins, 1);
  EXPECT_NEAR(c.laterUsesEarlierShare, 0.15, 1e-9);
  EXPECT_EQ(c.randomTryLosses, 19);
  EXPECT_EQ(c.lossesOnADecoy, 10);
  const std::string text = SetMeasures::markdown(levels);
  EXPECT_NE(text.find("wins 1 of 20 levels 21-400"), std::string::npos) << "the first chapter is left out: " << text;
  EXPECT_EQ(SetMeasures::randomTry(33, 3), SetMeasures::randomTry(33, 3)) << "the same try every time";
  EXPECT_NE(SetMeasures::randomTry(33, 1), SetMeasures::randomTry(34, 1));
}

TEST(SetMeasures, ALevelUsesTheWholeScreenWhenItsPiecesReachHighAndLow) {
  json level = crateLevel();
  EXPECT_FALSE(SetMeasures::usesWholeScreen(level)) << "everything above the middle";
  level["objects"].push_back({{"name", "Ledge2"}, {"prefab", "Platform"}, {"position", {0.5, -2.4}}});
  EXPECT_TRUE(SetMeasures::usesWholeScreen(level));
}

}  // namespace
