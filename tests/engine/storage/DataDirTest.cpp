/*
 * Checks how the data folder is chosen and then created. The choice goes from an explicit override
 * to the XDG data path to the home folder, with all of these passed in as arguments, so the result
 * does not depend on the user's environment. Creation is tried on real paths inside a temporary
 * folder.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "engine/storage/DataDir.h"
#include "engine/storage/StorageError.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using gf::DataDir;

TEST(DataDirTest, ResolutionOrder) {
  // The relative override is expected under the folder the test happens to run in.
  const fs::path cwd = fs::current_path();
  struct Case {
    const char* name;
    std::string overrideDir, xdg, home;
    fs::path expected;
  };
  const Case cases[] = {
      {"override wins", "/srv/gf", "/xdg", "/home/ann", "/srv/gf"},
      {"relative override is made absolute", "saves/run1", "/xdg", "/home/ann", cwd / "saves/run1"},
      {"xdg data home", "", "/xdg/data", "/home/ann", "/xdg/data/game"},
      {"xdg trailing slash", "", "/xdg/data/", "/home/ann", "/xdg/data/game"},
      {"home default", "", "", "/home/ann", "/home/ann/.local/share/game"},
      {"relative xdg is ignored", "", "data", "/home/ann", "/home/ann/.local/share/game"},
  };
  for (const Case& c : cases) EXPECT_EQ(DataDir::resolve("game", c.overrideDir, {c.xdg, c.home}), c.expected) << c.name;

  // With all three inputs empty there is nothing to build a path from; an override alone is
  // enough.
  EXPECT_THROW(DataDir::resolve("game", "", {"", ""}), gf::StorageError);
  EXPECT_EQ(DataDir::resolve("game", "/srv/gf", {"", ""}), "/srv/gf");
}

TEST(DataDirTest, CreatesTheFolderOrSaysWhyNot) {
  gftest::TempFolder tmp;
  const fs::path nested = tmp / "a" / "b" / "glassfall";
  EXPECT_EQ(DataDir::ensure("game", nested.string()), nested);
  EXPECT_TRUE(fs::is_directory(nested));
  EXPECT_EQ(DataDir::ensure("game", nested.string()), nested);  // already there is fine

  std::ofstream(tmp / "file") << "x";
  // A plain file blocks the folder both when it stands at the path itself and when it stands in
  // place of a parent.
  for (const fs::path& bad : {tmp / "file", tmp / "file" / "sub"}) {
    try {
      DataDir::create(bad);
      ADD_FAILURE() << bad;
    } catch (const gf::StorageError& e) {
      EXPECT_NE(std::string(e.what()).find(bad.string()), std::string::npos) << e.what();
    }
  }
}

}  // namespace
