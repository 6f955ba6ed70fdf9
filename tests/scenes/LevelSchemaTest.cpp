// The level schema and the loader describe the same objects: the fields an object may have and
// the shapes a collider may take.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/serial/ComponentTypes.h"
#include "scenes/LevelLoader.h"
#include "scenes/LevelSchema.h"
#include "support/GameHarness.h"

using glassfall::LevelLoader;

namespace {

TEST(LevelSchemaTest, AnObjectHasTheFieldsTheLoaderReads) {
  gftest::GameHarness game;  // registers the components and prefabs
  const nlohmann::json schema = glassfall::levelSchema();
  std::set<std::string> inSchema;
  for (const auto& [key, value] : schema["$defs"]["object"]["properties"].items()) inSchema.insert(key);
  const auto keys = LevelLoader::objectKeys();
  EXPECT_EQ(inSchema, std::set<std::string>(keys.begin(), keys.end()));
}

TEST(LevelSchemaTest, EveryColliderShapeBuildsARegisteredComponentTheSchemaOffers) {
  gftest::GameHarness game;
  const nlohmann::json schema = glassfall::levelSchema();
  std::set<std::string> inSchema;
  for (const auto& choice : schema["$defs"]["collider"]["oneOf"])
    inSchema.insert(choice["properties"]["shape"]["const"].get<std::string>());
  std::set<std::string> shapes;
  for (const auto& row : LevelLoader::colliderShapes()) {
    EXPECT_NE(gf::ComponentTypes::find(row.component), nullptr) << row.shape << " builds " << row.component;
    shapes.insert(row.shape);
  }
  EXPECT_EQ(inSchema, shapes);
}

}  // namespace
