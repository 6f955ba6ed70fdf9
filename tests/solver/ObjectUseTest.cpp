// Every object of a level earns its place: the objects asked are those a ball is meant to meet
// (not the frame, the glasses, nor what holds something up), and one that neither the win nor
// losing tries touch is named.
#include <gtest/gtest.h>

#include <algorithm>

#include "solver/LevelLab.h"
#include "solver/ObjectUse.h"

namespace {

using glassfall::ObjectUse;

// A slope to one glass on its shelf; a crate on a ledge; a post; a plank tucked under the slope,
// out of every ball's way.
const char* kLevel = R"({"level": 1, "levelControl": {"numberOfBall": 1, "ballRequired": 1},
  "objects": [{"name": "Ball", "prefab": "Ball", "position": [0, 3.6]},
              {"name": "Ground", "prefab": "Ground", "position": [0, -4.6]},
              {"name": "Ambience", "prefab": "Ambience"},
              {"name": "Slope", "prefab": "Platform", "position": [-0.605, 1.087], "rotation": -22, "scale": [2.6, 1]},
              {"name": "Shelf1", "prefab": "Platform", "position": [1.05, -0.05], "scale": [0.5, 1]},
              {"name": "Glass1", "prefab": "WineGlass", "position": [1.0, 0.625]},
              {"name": "Ledge1", "prefab": "Platform", "position": [-1.9, -2.0], "rotation": 4, "scale": [0.8, 1]},
              {"name": "Crate1", "prefab": "Crate", "position": [-1.9, -1.6]},
              {"name": "Post1", "prefab": "Platform", "position": [-1.9, -3.0], "rotation": 90, "scale": [1.8, 1]},
              {"name": "Tucked1", "prefab": "Platform", "position": [-0.5, 0.55], "rotation": -22, "scale": [0.6, 1]}],
  "solution": {"drops": [-0.6], "seconds": 10}})";

TEST(ObjectUseTest, AsksOnlyWhatABallIsMeantToMeet) {
  EXPECT_EQ(glassfall::objectsInPlay(kLevel), (std::vector<std::string>{"Slope", "Crate1", "Tucked1"}));
  // A star the balls collect is asked; where a crate collects it, the crate is.
  const char* stars = R"({"objects": [{"name": "Star1", "prefab": "Star", "position": [0, 1]},
    {"name": "Ledge1", "prefab": "Platform", "position": [1, -1]}, {"name": "Pad1", "prefab": "BouncePad", "position": [1, -0.7]}]})";
  EXPECT_EQ(glassfall::objectsInPlay(stars), (std::vector<std::string>{"Star1", "Pad1"}));
  const char* crateStars = R"({"objects": [{"name": "Star1", "prefab": "Star", "position": [0, 1]},
    {"name": "Crate1", "prefab": "Crate", "position": [1, 1], "components": {"StarObjectControl": {}}}]})";
  EXPECT_EQ(glassfall::objectsInPlay(crateStars), (std::vector<std::string>{"Crate1"}));
}

struct EarnsCase {
  std::string name;
  ObjectUse use;
  bool earns;
};

void PrintTo(const EarnsCase& c, std::ostream* os) { *os << c.name; }

class ObjectUseEarns : public ::testing::TestWithParam<EarnsCase> {};

TEST_P(ObjectUseEarns, OnMostWinsOrAFairShareOfLosses) { EXPECT_EQ(GetParam().use.earnsPlace(), GetParam().earns); }

INSTANTIATE_TEST_SUITE_P(Cases, ObjectUseEarns,
                         ::testing::Values(EarnsCase{"TouchedOnMostWins", {"a", 11, 20, 0, 80}, true},
                                           EarnsCase{"TouchedOnHalfTheWinsOnly", {"a", 10, 20, 7, 80}, false},
                                           EarnsCase{"ADecoyOneLossInTenMeets", {"a", 0, 20, 8, 80}, true},
                                           EarnsCase{"NeverWonNeverMet", {"a", 0, 0, 0, 0}, false}),
                         [](const ::testing::TestParamInfo<EarnsCase>& p) { return p.param.name; });

// The level played: the slope is on the winning path, the tucked plank on no path at all.
TEST(ObjectUseTest, NamesThePlankNoBallMeets) {
  glassfall::LevelLab lab(kLevel, "tucked.json");
  const auto uses = glassfall::objectUse(lab, kLevel, {{-0.6f, 0}}, 2);
  auto use = [&](const std::string& name) {
    return *std::find_if(uses.begin(), uses.end(), [&](const ObjectUse& u) { return u.name == name; });
  };
  EXPECT_GT(use("Slope").won, 15);
  EXPECT_TRUE(use("Slope").earnsPlace());
  EXPECT_EQ(use("Tucked1").wonTouched, 0);
  EXPECT_EQ(glassfall::idleObjects(uses), std::vector<std::string>{"Tucked1"});
}

}  // namespace
