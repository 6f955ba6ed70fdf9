// Level files: the loader's messages for bad files, and the committed schema.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/core/Engine.h"
#include "engine/resources/Resources.h"
#include "engine/serial/DataError.h"
#include "scenes/LevelLoader.h"
#include "scenes/LevelSchema.h"
#include "support/GameHarness.h"

using glassfall::LevelLoader;

namespace {

const char* kGood = R"({"level": 3, "levelControl": {"numberOfBall": 2, "ballRequired": 1},
  "objects": [{"name": "Ledge", "prefab": "Platform", "position": [0, 0]},
              {"name": "Glass", "prefab": "WineGlass", "position": [0, 0.7]}]})";

// Replaces `from` with `to` once in the good file.
std::string variant(const std::string& from, const std::string& to) {
  std::string s = kGood;
  size_t at = s.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  return s.replace(at, from.size(), to);
}

TEST(LevelFileTest, BadFilesNameTheFileTheObjectAndTheField) {
  gftest::GameHarness game;
  struct Case {
    std::string text, object, field, says;
  } cases[] = {
      {"{\"level\": 3,", "", "", "not valid JSON"},
      {variant("\"prefab\": \"Platform\"", "\"prefab\": \"Trampoline\""), "Ledge", "prefab",
       "unknown prefab \"Trampoline\""},
      {variant("\"position\": [0, 0]", "\"position\": \"left\""), "Ledge", "position", "expected [x, y]"},
      {variant("\"position\": [0, 0]}", "\"position\": [0, 0], \"components\": {\"Jetpack\": {}}}"), "Ledge",
       "components.Jetpack", "unknown component"},
      {variant("\"position\": [0, 0]}",
               "\"position\": [0, 0], \"components\": {\"MoveableObjectControl\": {\"Ball\": 3}}}"),
       "Ledge", "components.MoveableObjectControl.Ball", "expected a boolean"},
      {variant("\"numberOfBall\": 2", "\"numberOfBall\": 6"), "", "levelControl.numberOfBall", "1 to 5 balls"},
      {variant("\"numberOfBall\": 2", "\"numberOfBall\": 0"), "", "levelControl.numberOfBall", "1 to 5 balls"},
      {variant("\"ballRequired\": 1", "\"ballRequired\": 3"), "", "levelControl.ballRequired", "numberOfBall"},
      {variant("\"ballRequired\": 1}", "\"ballRequired\": 1, \"RotableObject\": \"Spinner\"}"), "LevelControl",
       "levelControl.RotableObject", "no object named \"Spinner\""},
      {variant("\"name\": \"Glass\"", "\"name\": \"Ledge\""), "Ledge", "name", "two objects"},
      {variant("\"name\": \"Glass\",", "\"name\": \"Glass\", \"colour\": 3,"), "Glass", "colour", "unknown field"},
  };
  for (const auto& c : cases) {
    try {
      LevelLoader::build(c.text, "levels/level_003.json");
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const gf::DataError& e) {
      EXPECT_EQ(e.file(), "levels/level_003.json");
      EXPECT_EQ(e.object(), c.object) << e.what();
      EXPECT_EQ(e.field(), c.field) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
    }
  }
}

// A file with its `objects` list replaced.
std::string withObjects(const std::string& objects) {
  return R"({"level": 3, "levelControl": {"numberOfBall": 2, "ballRequired": 1}, "objects": )" + objects + "}";
}

// Objects N<depth-1> down to N0, each the only child of the one before; built from the outside
// in, as copying the inner text at every depth would take most of the test's time.
std::string nested(int depth) {
  std::string s = "[";
  for (int i = depth - 1; i >= 1; --i) s += R"({"name": "N)" + std::to_string(i) + R"(", "children": [)";
  s += R"({"name": "N0"})";
  for (int i = 1; i < depth; ++i) s += "]}";
  return s + "]";
}

std::string crates(int count) {
  std::string s = "[";
  for (int i = 0; i < count; ++i)
    s += (i ? "," : "") + std::string(R"({"name": "C)") + std::to_string(i) + R"(", "prefab": "Crate"})";
  return s + "]";
}

// Values no level needs, and shapes, sizes and depths meant to crash or stall the game, are
// refused with the file, object and field named, in a message of bounded length.
TEST(LevelFileTest, HostileValuesAreRefusedWithTheFieldNamed) {
  gftest::GameHarness game(540, 960, /*render=*/false);  // only its components and prefabs are needed
  const std::string ledge = R"({"name": "Ledge", "prefab": "Platform", )";
  struct Case {
    const char* name;
    std::string text, object, field, says;
  } cases[] = {
      {"HugePosition", variant("\"position\": [0, 0]", "\"position\": [1e39, 0]"), "Ledge", "position", "finite"},
      {"OverflowingNumber", variant("\"position\": [0, 0]", "\"position\": [1e400, 0]"), "", "", "number overflow"},
      {"FarPosition", variant("\"position\": [0, 0]", "\"position\": [5000, 0]"), "Ledge", "position", "-1000..1000"},
      {"HugeRotation", variant("\"position\": [0, 0]", "\"position\": [0, 0], \"rotation\": 1e39"), "Ledge", "rotation",
       "finite"},
      {"HugeScale", variant("\"position\": [0, 0]", "\"position\": [0, 0], \"scale\": 1e30"), "Ledge", "scale",
       "finite"},
      {"FlatScale", variant("\"position\": [0, 0]", "\"position\": [0, 0], \"scale\": [1, 0]"), "Ledge", "scale",
       "0.001"},
      {"HugeVelocity", withObjects("[" + ledge + R"("body": {"velocity": [0, 1e39]}}])"), "Ledge", "body.velocity",
       "finite"},
      {"NegativeDrag", withObjects("[" + ledge + R"("body": {"drag": -1}}])"), "Ledge", "body.drag", "0..1000"},
      {"IntegerPastInt", withObjects("[" + ledge + R"("layer": 99999999999}])"), "Ledge", "layer",
       "must be within 0..31, got 99999999999"},
      {"BallsPastInt", variant("\"numberOfBall\": 2", "\"numberOfBall\": 10000000000"), "", "levelControl.numberOfBall",
       "out of range: a level gives 1 to 5 balls, not 10000000000"},
      {"BallsPast64Bits", variant("\"numberOfBall\": 2", "\"numberOfBall\": 100000000000000000000000"), "",
       "levelControl.numberOfBall", "out of range: a level gives 1 to 5 balls"},
      {"LayerPast64Bits", withObjects("[" + ledge + R"("layer": 100000000000000000000000}])"), "Ledge", "layer",
       "must be within 0..31"},
      {"BallsRequiredPastInt", variant("\"ballRequired\": 1", "\"ballRequired\": -3000000000"), "",
       "levelControl.ballRequired", "out of range: a level gives 1 to 5 balls"},
      {"ComponentIntegerPastInt",
       variant("\"position\": [0, 0]}",
               "\"position\": [0, 0], \"components\": {\"SpriteRenderer\": {\"sortingOrder\": 1000000000000}}}"),
       "Ledge", "components.SpriteRenderer.sortingOrder", "must be within"},
      {"NegativeRadius", withObjects(R"([{"name": "Disc", "colliders": [{"shape": "circle", "radius": -2}]}])"), "Disc",
       "colliders[0].radius", "0..1000"},
      {"ZeroRadius", withObjects(R"([{"name": "Dot", "colliders": [{"shape": "circle", "radius": 0}]}])"), "Dot",
       "colliders[0].radius", "above 0"},
      {"PolygonOfManyPoints",
       withObjects(R"([{"name": "Star", "colliders": [{"shape": "polygon", "points": [)" +
                   [] {
                     std::string p;
                     for (int i = 0; i < 500; ++i) p += (i ? ",[" : "[") + std::to_string(i % 7) + ",1]";
                     return p;
                   }() +
                   "]}]}]"),
       "Star", "colliders[0].points", "at most 64"},
      {"FlatPolygon",
       withObjects(R"([{"name": "Sliver", "colliders": [{"shape": "polygon", "points": [[0, 0], [1, 0], [2, 0]]}]}])"),
       "Sliver", "colliders[0].points", "enclosing an area"},
      {"ThinCapsule", withObjects(R"([{"name": "Pill", "colliders": [{"shape": "capsule", "size": [0, 2]}]}])"), "Pill",
       "colliders[0].size", "above 0"},
      {"EmptyBox", withObjects(R"([{"name": "Nothing", "colliders": [{"shape": "box", "size": [1, 0]}]}])"), "Nothing",
       "colliders[0].size", "above 0"},
      {"BadFriction",
       withObjects(R"([{"name": "Ice", "colliders": [{"shape": "box", "material": {"friction": 1e300}}]}])"), "Ice",
       "colliders[0].material", "finite"},
      {"DeepChildren", withObjects(nested(20000)), "", "", "nested deeper"},
      {"ChildrenPastTheLimit", withObjects(nested(14)), "N1", "children", "nest at most"},
      {"DeepBrackets", withObjects(std::string(100000, '[')), "", "", "nested deeper"},
      {"ThousandsOfCrates", withObjects(crates(3000)), "objects[400]", "", "at most 400 objects"},
      {"LongValueInMessage", variant("\"prefab\": \"Platform\"", "\"prefab\": [\"" + std::string(5000, 'x') + "\"]"),
       "Ledge", "prefab", "expected a prefab name"},
      {"LongTokenInParseError", variant("\"position\": [0, 0]", "\"position\": [" + std::string(5000, '9') + "]"), "",
       "", "number overflow"},
      {"BadSeconds", variant("\"objects\"", "\"solution\": {\"seconds\": -1}, \"objects\""), "", "solution.seconds",
       "above 0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      LevelLoader::build(c.text, "levels/level_003.json");
      ADD_FAILURE() << "accepted";
    } catch (const gf::DataError& e) {
      EXPECT_EQ(e.file(), "levels/level_003.json");
      EXPECT_EQ(e.object(), c.object) << e.what();
      EXPECT_EQ(e.field(), c.field) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
      EXPECT_LT(std::string(e.what()).size(), 300u) << "a message names the fault, it does not print the file";
    }
  }
}

TEST(LevelFileTest, ABrokenLevelInPlayShowsAMessageAndGoesHome) {
  gftest::GameHarness game;
  std::string message;
  auto folder = game.dataDir() / "assets";
  std::filesystem::create_directories(folder / "levels");
  std::ofstream(folder / "levels" / "level_001.json") << variant("\"numberOfBall\": 2", "\"numberOfBall\": 9");
  auto folders = gf::Resources::folders();
  folders.insert(folders.begin(), folder);
  gf::Resources::setFolders(folders);
  game.loadLevel(1);
  game.frames(3);
  gf::Resources::resetFolders();
  EXPECT_EQ(game.engine().scenes().activeSceneIndex(), 0) << "back on the start scene";
}

TEST(LevelFileTest, CommittedSchemaMatchesTheLoadersTables) {
  gftest::GameHarness game;  // registers the components and prefabs
  std::ifstream in(std::string(GLASSFALL_SOURCE_ASSETS) + "/levels/level.schema.json");
  ASSERT_TRUE(in) << "assets/levels/level.schema.json is missing";
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_EQ(nlohmann::json::parse(text.str()), glassfall::levelSchema())
      << "regenerate it: glassfall levels schema > assets/levels/level.schema.json";
}

}  // namespace
