/*
 * Checks how relative asset names are resolved against an ordered list of folders: lookup,
 * listing, refusal of bad names and the choice of the default list. The fixture fills two
 * temporary folders and hands them to the static Resources state, which its teardown resets so
 * that no later test searches deleted folders. The tests after it work without the fixture: one
 * drives the default list through the process environment, the other passes the program's folder
 * and the override as plain arguments.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/resources/ResourceError.h"
#include "engine/resources/Resources.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using gf::Resources;

void put(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  // An ofstream does not create missing folders, hence the call above. The temporary stream closes
  // at the end of this statement, so the text is on disk when put returns.
  std::ofstream(file) << text;
}

// Two asset folders, generated (searched first) and committed, both temporary.
class ResourcesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    put(built / "levels/level_002.json", "built 2");
    // level_001 is in both folders with different text, so a read shows which folder served it;
    // 002 and 003 are in one folder each.
    put(built / "levels/level_001.json", "built 1");
    put(source / "levels/level_001.json", "source 1");
    put(source / "levels/level_003.json", "source 3");
    put(source / "levels/notes.txt", "not a level");
    put(source / "levels/old/level_009.json", "nested");
    put(source / "Balls/72.svg", "<svg/>");
    Resources::setFolders({built, source});
  }
  void TearDown() override { Resources::resetFolders(); }

  gftest::TempFolder tmp;
  // Members are initialised in the order they are declared, so tmp must stay above the two paths
  // built from it.
  fs::path built = tmp / "build-assets";
  fs::path source = tmp / "assets";
};

TEST_F(ResourcesTest, GeneratedAssetsComeBeforeCommittedOnes) {
  EXPECT_EQ(Resources::path("levels/level_001.json"), built / "levels/level_001.json");
  EXPECT_EQ(Resources::path("levels/level_003.json"), source / "levels/level_003.json");
  EXPECT_EQ(Resources::readText("levels/level_001.json"), "built 1");
  EXPECT_EQ(Resources::readText("./levels//level_003.json"), "source 3");
  EXPECT_TRUE(Resources::exists("Balls/72.svg"));
  EXPECT_FALSE(Resources::exists("Balls/73.svg"));
}

TEST_F(ResourcesTest, MissingAssetNamesThePathAndEveryFolder) {
  try {
    Resources::path("levels/level_404.json");
    FAIL();
  } catch (const gf::ResourceError& e) {
    const std::string message = e.what();
    for (const std::string& part : {std::string("levels/level_404.json"), built.string(), source.string()})
      EXPECT_NE(message.find(part), std::string::npos) << message;
  }
  EXPECT_THROW(Resources::readText("levels/level_404.json"), gf::ResourceError);
}

TEST_F(ResourcesTest, PathsThatEscapeTheAssetFoldersAreRefused) {
  // This file sits beside the two asset folders, so "../secret.txt" would reach a real file from
  // either of them. The word "refused" tells a rejected name from one that was merely not found.
  put(tmp / "secret.txt", "private");
  for (const char* bad : {"../secret.txt", "levels/../../secret.txt", "levels/..", "/etc/passwd", ""}) {
    try {
      Resources::readText(bad);
      ADD_FAILURE() << "accepted '" << bad << "'";
    } catch (const gf::ResourceError& e) {
      EXPECT_NE(std::string(e.what()).find("refused"), std::string::npos) << e.what();
    }
    // A bad name throws here too, rather than reading as an asset that does not exist.
    EXPECT_THROW(Resources::exists(bad), gf::ResourceError) << bad;
  }
  EXPECT_THROW(Resources::list("../", "txt"), gf::ResourceError);
  // The length 24 covers the 21 characters of a real asset name, the NUL and "/x". Without it the
  // view would end at the NUL and name an existing file.
  EXPECT_THROW(Resources::path(std::string_view("levels/level_001.json\0/x", 24)), gf::ResourceError);
}

TEST_F(ResourcesTest, ListMergesFoldersSortedAndFiltered) {
  const std::vector<std::string> levels{"levels/level_001.json", "levels/level_002.json", "levels/level_003.json"};
  EXPECT_EQ(Resources::list("levels", "json"), levels);
  EXPECT_EQ(Resources::list("levels/", ".json"), levels);
  EXPECT_EQ(Resources::list("levels").size(), 4u);  // notes.txt too; the sub-folder is not entered
  EXPECT_TRUE(Resources::list("nowhere", "json").empty());
  for (const auto& rel : Resources::list("levels", "json")) EXPECT_TRUE(Resources::exists(rel)) << rel;
}

TEST(ResourcesFoldersTest, EnvironmentOverridesTheGeneratedFolder) {
  Resources::resetFolders();
  ::unsetenv("GLASSFALL_ASSETS");
  EXPECT_EQ(Resources::folders(), (std::vector<fs::path>{GLASSFALL_BUILD_ASSETS, GLASSFALL_SOURCE_ASSETS}));
  ::setenv("GLASSFALL_ASSETS", "/opt/glassfall/assets", 1);
  // The reset follows the change of the variable, so the next list is worked out from the new
  // value.
  Resources::resetFolders();
  EXPECT_EQ(Resources::folders(), (std::vector<fs::path>{"/opt/glassfall/assets", GLASSFALL_SOURCE_ASSETS}));
  ::unsetenv("GLASSFALL_ASSETS");
  Resources::resetFolders();
}

}  // namespace

namespace {

// An installed program (PREFIX/games) reads PREFIX/share/glassfall wherever PREFIX is; one in a
// build tree, which has no such folder, reads the build's and the committed assets.
TEST(ResourcesFoldersTest, InstalledProgramFindsItsFilesBesideItself) {
  gftest::TempFolder prefix;
  const fs::path games = prefix.path() / "games";
  const fs::path installed = prefix.path() / "share/glassfall";
  fs::create_directories(games);
  EXPECT_EQ(Resources::defaultFolders(games, ""),
            (std::vector<fs::path>{GLASSFALL_BUILD_ASSETS, GLASSFALL_SOURCE_ASSETS}));
  fs::create_directories(installed / "levels");
  EXPECT_EQ(Resources::defaultFolders(games, ""), (std::vector<fs::path>{installed}));
  // For std::filesystem the parent of "games/" is "games" itself, so a trailing slash needs care
  // to reach the same prefix.
  EXPECT_EQ(Resources::defaultFolders(games.string() + "/", ""), (std::vector<fs::path>{installed}));
  EXPECT_EQ(Resources::defaultFolders(games, "/opt/mine"), (std::vector<fs::path>{"/opt/mine", installed}));
  EXPECT_EQ(Resources::defaultFolders({}, ""),
            (std::vector<fs::path>{GLASSFALL_BUILD_ASSETS, GLASSFALL_SOURCE_ASSETS}));
}

}  // namespace
