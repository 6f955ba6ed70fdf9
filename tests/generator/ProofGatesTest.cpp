// The tests a rated candidate passes before it becomes a level, each shown failing on its own
// through the prover seam (a prover that says what the case needs), and the archive's order of
// the candidates it holds.
#include <gtest/gtest.h>

#include <set>

#include "generator/BallTracer.h"
#include "generator/LevelGenerator.h"
#include "generator/PieceKit.h"

namespace {

using namespace glassfall::gen;
using nlohmann::json;

// Says what the case needs: whether the level without its piece is still won often, and which
// levels of the sample a solution wins.
class FakeProver : public Prover {
 public:
  bool bareSolvable = false;
  bool pinnedWins = false;  // the level with what its balls set going held still
  std::set<int> wonLevels;
  Rating rate(const json&, double) override { return {}; }
  bool wonOften(const json& file, int) override { return file.value("title", "") == "gate" && bareSolvable; }
  bool wins(const json& file, const std::vector<DraftDrop>&) override {
    if (file.value("title", "") == "pinned") return pinnedWins;
    return wonLevels.count(file.value("level", 0)) > 0;
  }
};

// A proven one-ball win through a crate, with a window to spare.
Rating goodRating() {
  Rating r;
  r.minBalls = 1;
  r.robust = true;
  r.solution = {{0.5f, 0}};
  r.windows = {0.8f};
  r.winShare = 0.2;
  r.touchedKinds = {"Crate", "Ledge"};
  return r;
}

struct GateCase {
  std::string name;
  int level;  // 21 teaches crates, 25 does not
  std::function<void(Rating&, FakeProver&)> change;
  std::string why;  // empty: it passes every gate
};

class ProofGates : public ::testing::TestWithParam<GateCase> {};

TEST_P(ProofGates, TurnDownACandidateForItsOneFault) {
  const GateCase& c = GetParam();
  BallTracer tracer;  // never started: the gates ask the prover only
  FakeProver prover;
  LevelGenerator generator(tracer, prover, {});
  LevelDraft draft;
  draft.pieces.push_back(PieceKit::platform(draft, "Ledge", 0.5f, 0.0f, 1.0f, 0));
  draft.pieces.push_back(PieceKit::crate(draft, 0.7f, 0.1f));
  draft.pieces.back().chainLink = true;  // the ball pushes it onto the glass
  draft.pieces.push_back(PieceKit::glass(draft, -1.0f, -2.0f));
  std::vector<json> sample;
  for (int level : {101, 102, 103}) sample.push_back({{"level", level}});
  Rating r = goodRating();
  c.change(r, prover);
  ProofContext context{ChapterPlan::slot(c.level), &draft, &sample, 2, 1};
  std::optional<std::string> why = generator.firstFailedGate(context, r);
  EXPECT_EQ(why.value_or(""), c.why);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ProofGates,
    ::testing::Values(
        GateCase{"ASoundTeachingLevelPasses", 21, [](Rating&, FakeProver&) {}, ""},
        GateCase{"ASoundLevelPasses", 25, [](Rating&, FakeProver&) {}, ""},
        GateCase{"TheSolverRanOutOfTime", 25,
                 [](Rating& r, FakeProver&) { r.robust = false, r.minBalls = 0, r.outOfTime = true; },
                 "solver out of time"},
        GateCase{"NoRobustWin", 25, [](Rating& r, FakeProver&) { r.robust = false; }, "no robust win"},
        GateCase{"ABallFewerWins", 25, [](Rating& r, FakeProver&) { r.fewerBallsWin = true; }, "won with a ball fewer"},
        GateCase{"AWindowTooNarrow", 25, [](Rating& r, FakeProver&) { r.windows = {0.25f}; }, "narrow window"},
        GateCase{"AWindowNarrowOnlyForTheFirstChapter", 15, [](Rating& r, FakeProver&) { r.windows = {0.5f}; },
                 "narrow window"},
        GateCase{"WonWithoutTouchingACrate", 25, [](Rating& r, FakeProver&) { r.touchedKinds = {"Ramp"}; },
                 "misses its piece"},
        GateCase{"ALedgeNoBallTouches", 25, [](Rating& r, FakeProver&) { r.idleObjects = {"Ledge1"}; },
                 "an object does nothing"},
        GateCase{"ATeachingLevelWonWithoutItsPiece", 21, [](Rating&, FakeProver& p) { p.bareSolvable = true; },
                 "open without its piece"},
        GateCase{"OnlyTeachingLevelsMustNeedTheirPiece", 25, [](Rating&, FakeProver& p) { p.bareSolvable = true; }, ""},
        GateCase{"WonWithWhatTheBallMovesHeldStill", 25, [](Rating&, FakeProver& p) { p.pinnedWins = true; },
                 "won without its chain"},
        // 95 climbs in the sliding planks' chapter, 87 rests there.
        GateCase{"TooOpenForAClimb", 95, [](Rating& r, FakeProver&) { r.winShare = 0.15, r.touchedKinds = {"Slider"}; },
                 "too open for its place"},
        GateCase{"ARestMayBeOpen", 87, [](Rating& r, FakeProver&) { r.winShare = 0.5, r.touchedKinds = {"Slider"}; },
                 ""},
        GateCase{"TheCrateChapterHasNoCeiling", 25, [](Rating& r, FakeProver&) { r.winShare = 0.6; }, ""},
        GateCase{"ItsSolutionWinsThreeOtherLevels", 25,
                 [](Rating&, FakeProver& p) {
                   p.wonLevels = {101, 102, 103};
                 },
                 "solution wins elsewhere"},
        GateCase{"ItsSolutionWinsTwoOtherLevels", 25,
                 [](Rating&, FakeProver& p) {
                   p.wonLevels = {101, 103};
                 },
                 ""}),
    [](const ::testing::TestParamInfo<GateCase>& p) { return p.param.name; });

Candidate candidate(int balls, double difficulty, const std::vector<std::string>& touched, double quality) {
  Candidate c;
  c.rating.minBalls = balls;
  c.rating.difficulty = difficulty;
  c.rating.touchedKinds = touched;
  c.quality = quality;
  return c;
}

TEST(LevelArchive, RanksTheNearestBandThenBallsThenTheCellUsedLeastThenQuality) {
  LevelArchive archive;
  EXPECT_TRUE(archive.offer(candidate(1, 2.5, {"Crate"}, 0.1)));
  EXPECT_FALSE(archive.offer(candidate(1, 2.2, {"Crate"}, 0.05))) << "the same cell keeps its better candidate";
  EXPECT_TRUE(archive.offer(candidate(1, 2.7, {"Crate"}, 0.3))) << "a better one takes the cell";
  archive.offer(candidate(2, 2.4, {"Crate"}, 0.0));
  archive.offer(candidate(1, 2.1, {"Crate", "Ramp"}, 0.0));
  archive.offer(candidate(1, 4.2, {"Crate"}, 1.0));
  archive.offer(candidate(1, 0.5, {"Ramp"}, 0.9));
  ASSERT_EQ(archive.size(), 5u);

  auto describe = [](const std::vector<Candidate>& order) {
    std::vector<std::string> keys;
    for (const auto& c : order) keys.push_back(LevelArchive::keyOf(c.rating).describe());
    return keys;
  };
  // Band 2, one ball: the two one-ball cells of band 2 first (the better quality first), then the
  // two-ball one, then the farther bands (as far either way: the better quality first).
  EXPECT_EQ(describe(archive.ranked(2, 1, {})),
            (std::vector<std::string>{"Crate x1 band 2", "Crate+Ramp x1 band 2", "Crate x2 band 2", "Crate x1 band 4",
                                      "Ramp x1 band 0"}));
  // The crate cell has been chosen twice already: its neighbour of the same band comes first.
  EXPECT_EQ(describe(archive.ranked(2, 1, {{"Crate x1 band 2", 2}})).front(), "Crate+Ramp x1 band 2");
  EXPECT_EQ(describe(archive.ranked(4, 1, {})).front(), "Crate x1 band 4");
  EXPECT_EQ(archive.ranked(2, 1, {}).front().quality, 0.3) << "the cell's best candidate";
}

}  // namespace
