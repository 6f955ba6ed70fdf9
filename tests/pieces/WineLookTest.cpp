// The wine as drawn: it stays inside its glass at any lean with the area it holds under a level
// surface, and drawing it never changes how a level plays (the solver and the level generator
// rely on the physics alone).
#include <gtest/gtest.h>

#include <string>

#include "pieces/WineFill.h"
#include "scenes/LevelLoader.h"
#include "support/GameHarness.h"

namespace {

using namespace glassfall;

struct LeanCase {
  std::string name;
  float angle, fill, slope;  // degrees, share of a full glass, surface slope
};

class WineFillLean : public ::testing::TestWithParam<LeanCase> {};

TEST_P(WineFillLean, WineStaysInTheBowlWithTheAreaItHolds) {
  const LeanCase& c = GetParam();
  const gf::Vec2 centre{1.5f, -2.0f};
  const float scale = 1.25f;
  auto bowl = WineFill::bowlInWorld(centre, c.angle, scale);
  float wanted = WineFill::fullArea() * scale * scale * c.fill;
  gf::Vec2 surface = WineFill::levelFor(bowl, wanted, c.slope);
  auto wine = WineFill::below(bowl, surface, c.slope);
  ASSERT_GE(wine.size(), 3u);
  EXPECT_NEAR(WineFill::area(wine), wanted, wanted * 0.01f + 1e-4f);
  float r = -c.angle * gf::kDeg2Rad;
  for (gf::Vec2 p : wine) {
    gf::Vec2 d = (p - centre) * (1 / scale);
    gf::Vec2 local{std::cos(r) * d.x - std::sin(r) * d.y, std::sin(r) * d.x + std::cos(r) * d.y};
    EXPECT_TRUE(WineFill::inBowl(local, 1e-3f)) << local.x << ", " << local.y;
    EXPECT_LE(p.y, surface.y + c.slope * (p.x - surface.x) + 1e-4f) << "above the surface";
  }
}

INSTANTIATE_TEST_SUITE_P(Leans, WineFillLean,
                         ::testing::Values(LeanCase{"upright_full", 0, 1, 0}, LeanCase{"upright_half", 0, 0.5f, 0},
                                           LeanCase{"sloshing", 0, 1, 0.3f}, LeanCase{"leaning_30", 30, 0.8f, 0},
                                           LeanCase{"on_its_side", 90, 0.4f, 0}, LeanCase{"upside_down", 180, 0.3f, 0},
                                           LeanCase{"nearly_empty", -60, 0.02f, -0.1f}),
                         [](const ::testing::TestParamInfo<LeanCase>& i) { return i.param.name; });

TEST(WineFill, FullUprightGlassStandsAtItsWineLine) {
  auto bowl = WineFill::bowlInWorld({0, 0}, 0, 1);
  EXPECT_NEAR(WineFill::levelFor(bowl, WineFill::fullArea(), 0).y, WineFill::kFullLine, 1e-3f);
  EXPECT_LT(WineFill::levelFor(bowl, WineFill::fullArea() * 0.5f, 0).y, WineFill::kFullLine);
}

// One level played by its solution with nothing drawn and with every frame drawn, wine look
// included: the outcomes are the same to the frame.
class WineLookPhysics : public ::testing::TestWithParam<int> {};

TEST_P(WineLookPhysics, DrawingTheWineChangesNothingInPlay) {
  int level = GetParam();
  LevelInfo info = LevelLoader::readInfo(level);
  std::string plain, drawn;
  {
    gftest::GameHarness h(540, 960, false);
    plain = h.play(level, info.solutionDrops, info.solutionSeconds + 5).json();
  }
  {
    gftest::GameHarness h(540, 960, true);
    drawn = h.play(level, info.solutionDrops, info.solutionSeconds + 5).json();
  }
  EXPECT_EQ(drawn, plain);
}

INSTANTIATE_TEST_SUITE_P(Sample, WineLookPhysics, ::testing::Range(1, 11),
                         [](const ::testing::TestParamInfo<int>& i) { return "level_" + std::to_string(i.param); });

}  // namespace
