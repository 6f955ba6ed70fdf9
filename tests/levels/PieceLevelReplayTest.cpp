// Hand-made levels that each show one level piece wait in levels/pieces/ until they join the
// shipped levels; while there they must already be fair as rated: the
// recorded solution wins on the robust seeds with three stars, on exactly as many seeds as the
// rating says, and the rating agrees with the file (ballRequired, one window per drop, each wide
// enough for an early level, a spare ball for the lower stars).
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/resources/Resources.h"
#include "levels/SolutionReplay.h"
#include "solver/LevelLab.h"
#include "solver/Solver.h"

namespace {

using glassfall::RobustRule;

constexpr float kEarlyWindow = 0.6f;

class PieceLevelReplayTest : public ::testing::TestWithParam<std::string> {};
// The folder is empty whenever every proven piece level has shipped.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(PieceLevelReplayTest);

TEST_P(PieceLevelReplayTest, RecordedSolutionWinsAsRated) {
  const std::string file = GetParam();
  const std::string text = gf::Resources::readText(file);
  const auto rating = nlohmann::json::parse(text).value("rating", nlohmann::json());
  ASSERT_TRUE(rating.is_object()) << file << " has no rating: glassfall solve --file ... --write";

  glassfall::LevelLab lab(text, file);
  const auto& info = lab.info();
  ASSERT_EQ(int(info.solution.size()), info.ballRequired) << "one recorded drop per required ball";
  EXPECT_EQ(rating["minBalls"].get<int>(), info.ballRequired);
  EXPECT_GT(info.numberOfBall, info.ballRequired) << "a spare ball, so fewer stars can happen";
  const auto windows = rating["windows"].get<std::vector<float>>();
  ASSERT_EQ(windows.size(), info.solution.size());
  EXPECT_GE(*std::min_element(windows.begin(), windows.end()), kEarlyWindow);

  int wins = 0;
  const auto outcomes = lab.run(glassfall::solutionOnRobustSeeds(info), 2);
  for (size_t i = 0; i < outcomes.size(); ++i) {
    EXPECT_EQ(outcomes[i].error, "");
    if (!outcomes[i].won) continue;
    ++wins;
    EXPECT_EQ(outcomes[i].stars, 3) << "seed " << i + 1;
  }
  EXPECT_GE(wins, RobustRule::kCentreWins) << file;
  EXPECT_EQ(wins, rating["seedsWon"].get<int>()) << file << ": the rating's seeds won";
}

INSTANTIATE_TEST_SUITE_P(Pieces, PieceLevelReplayTest,
                         ::testing::ValuesIn(gf::Resources::list("levels/pieces", "json")),
                         [](const ::testing::TestParamInfo<std::string>& param) {
                           std::string name = param.param.substr(param.param.rfind('/') + 1);
                           name = name.substr(0, name.find('.'));
                           name[0] = char(std::toupper(static_cast<unsigned char>(name[0])));
                           return name;
                         });

}  // namespace
