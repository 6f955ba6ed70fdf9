// The level generator's own rules: a candidate built backwards wins with the drops it was built
// for, a copied layout is caught, and a level that can be won without its piece does not pass as
// teaching it.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>

#include "generator/BallTracer.h"
#include "generator/CandidateBuilder.h"
#include "generator/ChapterPlan.h"
#include "generator/LevelTable.h"
#include "generator/PieceKit.h"
#include "generator/SetMeasures.h"
#include "generator/Supports.h"
#include "generator/VarietyCheck.h"

namespace {

using namespace glassfall::gen;

class GeneratorTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { tracer = std::make_unique<BallTracer>(); }
  static void TearDownTestSuite() { tracer.reset(); }
  static std::unique_ptr<BallTracer> tracer;

  // A candidate for `features`, or a failure after a fair number of tries.
  static LevelDraft buildOne(std::vector<std::string> features, int balls, uint64_t seed) {
    CandidateBrief brief;
    brief.features = std::move(features);
    brief.balls = balls;
    return buildOne(brief, seed);
  }
  static LevelDraft buildOne(const CandidateBrief& brief, uint64_t seed) {
    CandidateBuilder builder(*tracer);
    Rng rng(seed);
    LevelDraft d;
    for (int i = 0; i < 200; ++i)
      if (builder.build(brief, rng, d)) return d;
    std::string why;
    for (const auto& [what, n] : builder.failures()) why += " " + std::to_string(n) + " " + what + ";";
    ADD_FAILURE() << "no candidate in 200 tries:" << why;
    return d;
  }

  // Any single drop on a 0.1 grid wins: good enough to show a level is open without its piece.
  static bool someDropWins(const LevelDraft& d) {
    for (float x = -kDropLimit; x <= kDropLimit; x += 0.1f) {
      LevelDraft probe = d;
      probe.drops = {{x, 0}};
      if (tracer->run(probe, 11).won) return true;
    }
    return false;
  }
};
std::unique_ptr<BallTracer> GeneratorTest::tracer;

struct BuildCase {
  std::string name;
  std::vector<std::string> features;
  int balls;
};

class BuiltBackwards : public GeneratorTest, public ::testing::WithParamInterface<BuildCase> {};

TEST_P(BuiltBackwards, WinsWithItsIntendedDropsAfterTouchingItsPiece) {
  const BuildCase& c = GetParam();
  LevelDraft d = buildOne(c.features, c.balls, 5);
  ASSERT_EQ(int(d.drops.size()), c.balls);
  EXPECT_EQ(d.numberOfBall, c.balls);
  EXPECT_GE(d.count("Glass"), c.balls) << "a glass on every ball's way";
  EXPECT_EQ(d.count("Sentinel"), 0) << "the construction's guard glass is gone";
  EXPECT_TRUE(Supports::unheld(d).empty()) << "every fixed plank is held up: " << d.toJson(11, "candidate").dump();
  TraceResult t = tracer->run(d, 11);
  EXPECT_TRUE(t.won) << d.toJson(11, "candidate").dump();
  ASSERT_EQ(int(t.balls.size()), c.balls);
  for (int i = 0; i < c.balls; ++i) {
    const std::string& feature = c.features[size_t(i) % c.features.size()];
    float touched = t.balls[size_t(i)].firstTouchOf(touchKindOf(feature)),
          hit = t.balls[size_t(i)].firstTouchOf("Glass");
    EXPECT_GE(touched, 0) << "ball " << i << " uses the " << feature;
    if (hit >= 0) {
      EXPECT_LT(touched, hit) << "ball " << i << " uses the " << feature << " before it meets a glass";
    }
  }
  if (c.balls > 1) {
    // Each ball has glasses of its own: the first alone leaves some standing.
    LevelDraft first = d;
    first.drops.resize(1);
    TraceResult alone = tracer->run(first, 11);
    EXPECT_LT(alone.broken, alone.glasses) << d.toJson(11, "candidate").dump();
  }
}

INSTANTIATE_TEST_SUITE_P(Pieces, BuiltBackwards,
                         ::testing::Values(BuildCase{"OneBallOnARamp", {"Ramp"}, 1},
                                           BuildCase{"TwoBallsOnRamps", {"Ramp"}, 2},
                                           BuildCase{"OneBallOffACrate", {"Crate"}, 1},
                                           BuildCase{"OneBallRollsOffASlidingPlank", {"Slider"}, 1},
                                           BuildCase{"OneBallTipsAKnifeOntoARope", {"Rope"}, 1},
                                           BuildCase{"OneBallBattedByAPendulum", {"Pendulum"}, 1},
                                           BuildCase{"OneBallPushesACrateThatTakesAStar", {"StarCrate"}, 1},
                                           BuildCase{"TwoBallsOffMovingPlanks", {"Mover"}, 2},
                                           BuildCase{"APendulumBatsOneBallARampRollsTheOther", {"Pendulum", "Ramp"}, 2},
                                           BuildCase{"OneBallOffAMoverOneOffARotator", {"Mover", "Rotator"}, 2},
                                           BuildCase{"OneBallTopplesATowerOfCrates", {"Tower"}, 1},
                                           BuildCase{"OneBallKnocksTwoGlassesDown", {"Domino"}, 1}),
                         [](const ::testing::TestParamInfo<BuildCase>& p) { return p.param.name; });

TEST_F(GeneratorTest, APieceOfThePairingThatNoBallUsesStandsOffThePaths) {
  CandidateBuilder builder(*tracer);
  Rng rng(7);
  CandidateBrief brief;
  brief.features = {"Pad", "Portal"};
  brief.balls = 1;
  brief.shown = {"Portal"};
  int shown = 0;
  for (int i = 0; i < 40 && shown < 3; ++i) {
    LevelDraft d;
    if (!builder.build(brief, rng, d) || d.count("Portal") == 0) continue;
    ++shown;
    TraceResult t = tracer->run(d, 11);
    EXPECT_TRUE(t.won) << d.toJson(11, "candidate").dump();
    EXPECT_GE(t.balls.at(0).firstTouchOf("Pad"), 0) << d.toJson(11, "candidate").dump();
    EXPECT_LT(t.balls.at(0).firstTouchOf("Portal"), 0)
        << "the portals only show the pairing: " << d.toJson(11, "candidate").dump();
  }
  EXPECT_EQ(shown, 3) << "most candidates show the piece their ball leaves alone";
}

TEST_F(GeneratorTest, ACopiedLayoutIsCaughtAndAMovedPieceIsNot) {
  LevelDraft d = buildOne({"Ramp"}, 2, 9);
  Layout original = Layout::of(d.toJson(11, "x"));
  Layout fromDraft = Layout::of(d);
  EXPECT_TRUE(sameLayout(original, fromDraft)) << "the file and the draft agree";

  LevelDraft nudged = d;
  for (auto& p : nudged.pieces)
    for (auto& o : p.objects) o["position"][0] = o["position"][0].get<float>() + 0.05f;
  EXPECT_TRUE(sameLayout(original, Layout::of(nudged))) << "a copy shifted by a hair is still a copy";

  LevelDraft moved = d;
  moved.pieces.front().objects.front()["position"][1] =
      moved.pieces.front().objects.front()["position"][1].get<float>() + 1.0f;
  EXPECT_FALSE(sameLayout(original, Layout::of(moved)));
  LevelDraft extra = d;
  extra.pieces.push_back(PieceKit::platform(extra, "Ledge", -2, -3, 0.8f, 0));
  EXPECT_FALSE(sameLayout(original, Layout::of(extra))) << "one more piece makes another level";
}

TEST_F(GeneratorTest, ALevelWonWithoutItsPieceDoesNotTeachIt) {
  // A glass straight below the waiting ball: the ramp off to the side is not needed.
  LevelDraft open;
  open.pieces.push_back(PieceKit::platform(open, "Ramp", 1.6f, 1.0f, 1.4f, 20));
  open.pieces.push_back(PieceKit::platform(open, "Shelf", 0.1f, -1.1f, 0.5f, 0));
  open.pieces.push_back(PieceKit::glass(open, 0.0f, -1.0f));
  ASSERT_TRUE(someDropWins(open));
  EXPECT_FALSE(needsPieces(open, {"Ramp"}, someDropWins));

  // Built to teach (its glasses under cover), a candidate soon comes that only the ramp wins.
  CandidateBuilder builder(*tracer);
  Rng rng(3);
  CandidateBrief brief;
  brief.features = {"Ramp"};
  brief.coverGlasses = true;
  bool taught = false;
  LevelDraft built;
  for (int i = 0; i < 40 && !taught; ++i)
    taught = builder.build(brief, rng, built) && needsPieces(built, {"Ramp"}, someDropWins);
  EXPECT_TRUE(taught);
  EXPECT_FALSE(needsPieces(built, {"Portal"}, someDropWins)) << "a piece it does not have teaches nothing";
}

TEST(DropText, ReadsBackWhatItWrites) {
  for (DraftDrop d : {DraftDrop{1.25f, 0}, DraftDrop{-0.5f, 2}}) {
    DraftDrop back = dropFromJson(dropToJson(d));
    EXPECT_FLOAT_EQ(back.x, d.x);
    EXPECT_FLOAT_EQ(back.wait, d.wait);
  }
  EXPECT_THROW(dropFromJson("left"), std::invalid_argument);
  EXPECT_THROW(dropFromJson(nlohmann::json::array()), std::invalid_argument);
}

}  // namespace

namespace {

using namespace glassfall::gen;

struct ChainCase {
  std::string name;
  std::vector<std::string> features;
  bool laterNeedsEarlier;
};

class BuiltAsAChain : public GeneratorTest, public ::testing::WithParamInterface<ChainCase> {};

TEST_P(BuiltAsAChain, WinsOnlyThroughWhatItsBallsSetGoing) {
  const ChainCase& c = GetParam();
  CandidateBrief brief;
  brief.features = c.features;
  brief.balls = int(c.features.size());
  brief.laterNeedsEarlier = c.laterNeedsEarlier;
  LevelDraft d = buildOne(brief, 3);
  ASSERT_EQ(d.drops.size(), c.features.size());
  const std::string file = d.toJson(11, "candidate").dump();
  TraceResult t = tracer->run(d, 11);
  ASSERT_TRUE(t.won) << file;
  EXPECT_TRUE(t.brokeThroughAChain()) << "a glass no ball touched: " << file;
  ASSERT_TRUE(d.hasChain());
  EXPECT_FALSE(tracer->run(d.pinned(), 11).won) << "what the ball moves held still, the drops lose: " << file;
  if (c.laterNeedsEarlier) {
    auto broken = [&](std::vector<DraftDrop> drops) {
      LevelDraft some = d;
      some.drops = std::move(drops);
      std::set<std::string> names;
      for (const auto& g : tracer->run(some, 11).brokenGlasses) names.insert(g.name);
      return names;
    };
    std::set<std::string> all;
    for (const auto& g : t.brokenGlasses) all.insert(g.name);
    EXPECT_TRUE(SetMeasures::laterUsesEarlier(all, broken({d.drops[0]}), broken({d.drops[1]})))
        << "the later drop alone loses: " << file;
  }
}

INSTANTIATE_TEST_SUITE_P(Chains, BuiltAsAChain,
                         ::testing::Values(ChainCase{"APadThrowsTheBallIntoATower", {"PadTower"}, false},
                                           ChainCase{"ASlidingPlankPushesAGlassOffItsShelf", {"SliderPush"}, false},
                                           ChainCase{
                                               "ASecondBallGoesOnWhereTheTowerStood", {"PadTower", "Again"}, true}),
                         [](const ::testing::TestParamInfo<ChainCase>& p) { return p.param.name; });

TEST(ChapterPlan, TeachesFirstClimbsInASawToothAndGivesSpareBalls) {
  int fromChapter3 = 0, spare = 0;
  for (int level = 1; level <= ChapterPlan::kLevels; ++level) {
    LevelSlot s = ChapterPlan::slot(level);
    EXPECT_EQ(s.chapter, (level - 1) / 20 + 1);
    EXPECT_EQ(s.teaching, s.position < 3) << "level " << level;
    if (s.teaching) {
      EXPECT_LE(s.band, 1) << "level " << level << " teaches: it is gentle";
    }
    EXPECT_LE(s.balls + s.spare, 5) << "level " << level;
    if (s.chapter >= 3) {
      ++fromChapter3;
      spare += s.spare > 0;
    }
  }
  EXPECT_GE(spare * 10, fromChapter3 * 6) << "six levels in ten or more give a ball to spare from chapter 3 on";
  // The climb ends in a real rest after every peak.
  for (int p = 1; p + 1 < ChapterPlan::kPerChapter; ++p) {
    if (ChapterPlan::sawTooth(p) == 4 && ChapterPlan::sawTooth(p + 1) != 4) {
      EXPECT_LE(ChapterPlan::sawTooth(p + 1), 2) << "position " << p + 1;
    }
  }
  int peaks = 0;
  for (int p = 0; p < ChapterPlan::kPerChapter; ++p) peaks += ChapterPlan::sawTooth(p) == 4;
  EXPECT_GE(peaks, 3) << "several peaks, not one climb";
  // Every piece the generator can make is the new idea of some chapter.
  std::set<std::string> taught;
  for (const Chapter& c : ChapterPlan::chapters()) {
    for (const auto& f : c.features) taught.insert(f);
    for (const auto& f : c.chains) taught.insert(f);
    for (const auto& f : c.followUps) taught.insert(f);
  }
  // (Not the domino yet: with its glasses held up, a chapter of two-ball levels made of it came
  // out too seldom.)
  for (const auto& [kind, maker] : CandidateBuilder::makers())
    if (kind != "Ledge" && kind != "Domino") {
      EXPECT_TRUE(taught.count(kind)) << kind << " is taught by a chapter";
    }
}

TEST(ChapterPlan, ALevelThatCameToNothingAsksForABallFewerButATeachingPairKeepsABallForEachPiece) {
  struct Case {
    int level;
    int balls, easier, easiest;  // as planned, after kFruitless tries in vain, after twice as many
  };
  // 226: two pendulum balls at a peak; 346: movers and rotators past their teaching levels;
  // 42: teaching bounce pads with one; 341: teaching movers with rotators, a ball each; 120: three
  // balls at the last peak of a chapter.
  for (const Case& c :
       {Case{226, 2, 1, 1}, Case{346, 2, 1, 1}, Case{42, 1, 1, 1}, Case{341, 2, 2, 2}, Case{120, 3, 2, 1}}) {
    const LevelSlot planned = ChapterPlan::slot(c.level);
    EXPECT_EQ(planned.balls, c.balls) << "level " << c.level;
    EXPECT_EQ(ChapterPlan::slot(c.level, ChapterPlan::kFruitless - 1).balls, c.balls) << "level " << c.level;
    const LevelSlot easier = ChapterPlan::slot(c.level, ChapterPlan::kFruitless);
    EXPECT_EQ(easier.balls, c.easier) << "level " << c.level;
    EXPECT_EQ(easier.band, planned.band) << "level " << c.level;
    EXPECT_EQ(ChapterPlan::slot(c.level, 2 * ChapterPlan::kFruitless).balls, c.easiest) << "level " << c.level;
  }
}

TEST(ChapterPlan, ALevelKeepsTheChapterItsTitleNamesWhenRenumbered) {
  struct Case {
    int level;
    const char* title;
    int chapter;
  };
  for (const Case& c :
       {Case{45, "Bounce pads 4", 3}, Case{45, "Portals 12", 11}, Case{7, "Three Glasses", 1}, Case{33, "Cut", 2},
        Case{90, "Bounce pads", 5}, Case{90, "Bounce pads 4b", 5}, Case{390, "Everything 20", 20}})
    EXPECT_EQ(ChapterPlan::chapterOf(c.level, c.title).number, c.chapter) << c.level << " \"" << c.title << "\"";
}

TEST(LevelTable, RewritesItsOwnPartOfTheReadmeOnly) {
  std::filesystem::path dir = std::filesystem::temp_directory_path() /
                              ("glassfall-table-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  std::filesystem::path readme = dir / "README.md";
  std::ofstream(readme) << "# Levels\n\nHand-written text.\n";
  LevelTable::writeInto(readme, LevelTable::markdown(LevelTable::read(dir)));
  LevelTable::writeInto(
      readme, "<!-- level table: written by glassfall generate --table -->\nnew\n<!-- end of level table -->\n");
  std::stringstream text;
  text << std::ifstream(readme).rdbuf();
  EXPECT_NE(text.str().find("Hand-written text."), std::string::npos);
  EXPECT_NE(text.str().find("\nnew\n"), std::string::npos);
  EXPECT_EQ(text.str().find("0 of 400 levels"), std::string::npos) << "the first table was replaced, not kept";
  EXPECT_EQ(text.str().find("## All levels"), text.str().rfind("## All levels")) << "one heading";
  std::filesystem::remove_all(dir);
}

}  // namespace
