// The one table of piece kinds: every kind the chapter plan names has a row that can make it,
// and what a ball touches to use a piece, and which kinds count as a level's pieces, read from it.
#include <gtest/gtest.h>

#include <set>

#include "generator/ChapterPlan.h"
#include "generator/PieceKinds.h"

namespace {

using namespace glassfall::gen;

TEST(PieceKinds, EveryKindThePlanNamesHasARowThatMakesIt) {
  for (const Chapter& c : ChapterPlan::chapters())
    for (const auto* list : {&c.features, &c.extras, &c.chains, &c.followUps})
      for (const std::string& kind : *list) {
        const PieceKind* row = PieceKinds::find(kind);
        ASSERT_NE(row, nullptr) << "chapter " << c.number << " names " << kind;
        EXPECT_TRUE(row->maker) << "chapter " << c.number << ": " << kind << " can be made";
      }
}

TEST(PieceKinds, NamesAreUniqueAndAFollowUpNeverStartsALevel) {
  std::set<std::string> names;
  for (const PieceKind& k : PieceKinds::all()) EXPECT_TRUE(names.insert(k.name).second) << k.name << " twice";
  for (const Chapter& c : ChapterPlan::chapters())
    for (const std::string& kind : c.features) EXPECT_FALSE(PieceKinds::find(kind)->reusesEarlier) << kind;
}

struct KindCase {
  const char* name;
  const char* touch;
  bool levelPiece;
};

class PieceKindRows : public ::testing::TestWithParam<KindCase> {};

TEST_P(PieceKindRows, TellWhatABallTouchesAndWhetherTheKindMakesTheLevel) {
  const KindCase& c = GetParam();
  EXPECT_EQ(touchKindOf(c.name), c.touch);
  EXPECT_EQ(isPieceKind(c.name), c.levelPiece);
}

INSTANTIATE_TEST_SUITE_P(Rows, PieceKindRows,
                         ::testing::Values(KindCase{"Rope", "Knife", true}, KindCase{"Knife", "Knife", true},
                                           KindCase{"Tower", "Crate", false}, KindCase{"StarCrate", "Crate", false},
                                           KindCase{"Domino", "Ramp", false}, KindCase{"PadTower", "Pad", false},
                                           KindCase{"SliderPush", "Slider", false}, KindCase{"Pad", "Pad", true},
                                           KindCase{"Again", "", false}, KindCase{"Glass", "Glass", false},
                                           KindCase{"Shelf", "Shelf", false}),
                         [](const ::testing::TestParamInfo<KindCase>& p) { return std::string(p.param.name); });

}  // namespace
