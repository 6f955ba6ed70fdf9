// Where the piece makers put their pieces: what a glass may stand beside, and which way a ball
// leaves them.
#include <gtest/gtest.h>

#include <cmath>

#include "generator/CandidateBuilder.h"

namespace {

using namespace glassfall::gen;

// One piece of `kind` in an empty draft.
LevelDraft madeAlone(const std::string& kind, uint64_t seed) {
  LevelDraft d;
  Rng rng(seed);
  float dropX = 0;
  EXPECT_TRUE(CandidateBuilder::makers().at(kind)(d, rng, dropX)) << kind << " fits an empty screen";
  return d;
}

TEST(PieceMakers, APendulumKeepsItsWeightsArcClearButNotTheRoomInsideItsSwing) {
  for (uint64_t seed = 1; seed <= 12; ++seed) {
    LevelDraft d = madeAlone("Pendulum", seed);
    const DraftPiece& swing = d.pieces.front();
    ASSERT_EQ(swing.kind, "Pendulum");
    const float x = swing.objects[0]["position"][0], y = swing.objects[0]["position"][1];
    auto glassAt = [](float cx, float cy) { return Box{cx - 0.25f, cy - 0.3f, cx + 0.25f, cy + 0.3f}; };
    // The weight's lowest point, and its turn at either end of a 35 degree swing.
    for (float degrees : {0.0f, -35.0f, 35.0f}) {
      float a = degrees * 3.14159265f / 180;
      EXPECT_TRUE(swing.overlaps(glassAt(x + 1.6f * std::sin(a), y - 1.6f * std::cos(a)), 0.05f))
          << "seed " << seed << " at " << degrees;
    }
    EXPECT_FALSE(swing.overlaps(glassAt(x, y - 0.75f), 0.05f)) << "seed " << seed << ": the arm alone passes there";
    EXPECT_TRUE(swing.overlaps(glassAt(x, y + 0.2f), 0.05f)) << "seed " << seed << ": on the pivot";
  }
}

TEST(PieceMakers, AMovingPlankOffTheMiddleRunsDownTowardsIt) {
  int checked = 0;
  for (uint64_t seed = 1; seed <= 40; ++seed) {
    LevelDraft d = madeAlone("Mover", seed);
    const nlohmann::json& plank = d.pieces.front().objects[0];
    const float x = plank["position"][0], degrees = plank.value("rotation", 0.0f);
    if (std::abs(x) < 0.3f) continue;
    ++checked;
    // A counter-clockwise turn lifts the right end.
    EXPECT_EQ(degrees > 0, x > 0) << "seed " << seed << ": plank at " << x << " turned " << degrees;
  }
  EXPECT_GT(checked, 20);
}

}  // namespace
