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
      {variant("\"prefab\": \"Platform\"", "\"prefab\": \"Trampoline\""), "Ledge", "prefab", "unknown prefab \"Trampoline\""},
      {variant("\"position\": [0, 0]", "\"position\": \"left\""), "Ledge", "position", "expected [x, y]"},
      {variant("\"position\": [0, 0]}", "\"position\": [0, 0], \"components\": {\"Jetpack\": {}}}"), "Ledge",
       "components.Jetpack", "unknown component"},
      {variant("\"position\": [0, 0]}", "\"position\": [0, 0], \"components\": {\"MoveableObjectControl\": {\"Ball\": 3}}}"),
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
