// Bad values of the level pieces are named by file, object and field.
#include <gtest/gtest.h>

#include "engine/serial/DataError.h"
#include "scenes/LevelLoader.h"
#include "support/GameHarness.h"

namespace {

TEST(PieceFilesTest, BadPieceValuesNameTheFileTheObjectAndTheField) {
  gftest::GameHarness game(540, 960, false);
  struct Case {
    std::string object, component, fields, says;
  } cases[] = {
      {"Rope", "RopeControl", R"({"numberOfNodes": 0})", "1..60 links"},
      {"Rope", "RopeControl", R"({"Destiny": "Nowhere"})", "no object named \"Nowhere\""},
      {"Step", "IntervalRotation", R"({"gap": 0})", "at least 0.02 s"},
      {"Mover", "CollisionMoveObjectControl", R"({"frictionMaterial": {"grip": 1}})", "expected friction"},
      {"In", "PortalControl", R"({"OutPortal": 3})", "expected"},
      {"Pad", "BouncePlatformControl", R"({"bounce": 3})", "has no field \"bounce\""},
  };
  for (const auto& c : cases) {
    const std::string text = R"({"level": 12, "levelControl": {"numberOfBall": 1, "ballRequired": 1}, "objects": [
      {"name": ")" + c.object +
                             R"(", "components": {")" + c.component + R"(": )" + c.fields + "}}]}";
    try {
      glassfall::LevelLoader::build(text, "levels/level_012.json");
      ADD_FAILURE() << "accepted: " << text;
    } catch (const gf::DataError& e) {
      EXPECT_EQ(e.file(), "levels/level_012.json");
      EXPECT_EQ(e.object(), c.object) << e.what();
      EXPECT_EQ(e.field().rfind("components." + c.component, 0), 0u) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
    }
  }
}

}  // namespace
