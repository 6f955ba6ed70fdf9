// The glassfall program as a player or a script uses it from a shell.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "app/ProgramRun.h"
#include "support/TempFolder.h"

namespace {

using gftest::glassfall;
using gftest::Outcome;

// A value can pass from one call to the next only because they all get the same data folder. The
// single quotes keep the folder's path one shell word.
TEST(CommandLineTest, PrefsRoundTripThroughTheStore) {
  gftest::TempFolder dir;
  const std::string d = "--data-dir '" + dir.path().string() + "' ";
  EXPECT_EQ(glassfall(d + "prefs set Coin 120").code, 0);
  // Without --string the value must be an integer, as the refusal of "twelve" in the next test
  // shows. The space in the name checks that it is stored and printed whole.
  EXPECT_EQ(glassfall(d + "prefs set Name 'Ada L' --string").code, 0);
  EXPECT_EQ(glassfall(d + "prefs set Alpha -3").code, 0);
  EXPECT_EQ(glassfall(d + "prefs get Coin").out, "120\n");
  // The keys were set in the order Coin, Name, Alpha, so this output cannot come from insertion
  // order.
  EXPECT_EQ(glassfall(d + "prefs list").out, "Alpha=-3\nCoin=120\nName=Ada L\n") << "sorted by key";
  EXPECT_EQ(glassfall(d + "prefs delete Alpha").code, 0);
  EXPECT_EQ(glassfall(d + "prefs list").out, "Coin=120\nName=Ada L\n");
}

TEST(CommandLineTest, BadPrefsInputExitsTwoWithAMessage) {
  gftest::TempFolder dir;
  const std::string d = "--data-dir '" + dir.path().string() + "' ";
  // 99999999999 is written as an integer but does not fit 32 bits, so it gets the range message.
  // 1e400 is not written as an integer at all and gets the same message as a word.
  struct Case {
    std::string args, says;
  } cases[] = {
      {"prefs get Missing", "no key 'Missing'"},
      {"prefs delete Missing", "no key 'Missing'"},
      {"prefs set Coin twelve", "not an integer"},
      {"prefs set Coin 99999999999", "out of the integer range"},
      {"prefs set Coin 1e400", "not an integer"},
      {"prefs set '' 1", "a key cannot be empty"},
      {"prefs", ""},
  };
  for (const auto& c : cases) {
    Outcome r = glassfall(d + c.args);
    EXPECT_EQ(r.code, 2) << c.args << "\n" << r.out;
    EXPECT_NE(r.out.find(c.says), std::string::npos) << c.args << "\n" << r.out;
  }
}

TEST(CommandLineTest, HeadlessRunStopsAfterItsFrames) {
  gftest::TempFolder dir;
  Outcome r = glassfall("--headless --frames 5 --data-dir '" + dir.path().string() + "'");
  EXPECT_EQ(r.code, 0) << r.out;
  // The frame limit keeps this run short even if the bad size were let through, so the test would
  // then fail on the exit code and not hang.
  EXPECT_EQ(glassfall("--size banana --headless --frames 1").code, 2);
}

TEST(CommandLineTest, SimPlaysALevelAndPrintsOneJsonLine) {
  gftest::TempFolder dir;
  const std::string d = " --data-dir '" + dir.path().string() + "'";
  // One case for each way a run can end. Stars are a number only for a win and null otherwise;
  // with no drops and two seconds, nothing is decided.
  struct Case {
    std::string args, says;
  } cases[] = {
      {"sim --level 1 --solution", R"("level":1,"result":"won","stars":3,"ballsDropped":1,"glasses":1,"broken":1)"},
      {"sim --level 1 --drops 2.6,2.6,2.6", R"("result":"lost","stars":null,"ballsDropped":3)"},
      {"sim --level 1 --seconds 2", R"("result":"undecided","stars":null,"ballsDropped":0)"},
  };
  for (const auto& c : cases) {
    // `c` must stay a reference: its address minus the array's start is the case's index. The
    // shell joins the index to the quoted path, so the cases use folders named like the temporary
    // one plus -0, -1 and -2, and the win's progress stays out of the later runs.
    Outcome r = glassfall(c.args + d + "-" + std::to_string(&c - cases), /*withErrors=*/false);
    EXPECT_EQ(r.code, 0) << c.args << "\n" << r.out;
    EXPECT_NE(r.out.find(c.says), std::string::npos) << c.args << "\n" << r.out;
    // With errors left out of the output, a first character of '{' shows that nothing was printed
    // ahead of the JSON.
    EXPECT_EQ(r.out.front(), '{') << "one JSON line: " << r.out;
  }
  // A win runs the level-complete ceremony to its end: the data folder holds what a player's would.
  EXPECT_EQ(glassfall("prefs get Coin" + d + "-0").out, "30\n");
  // Suffix -0 is the first case's folder, the one with the win: winning level 1 moves the player
  // on to level 2.
  EXPECT_EQ(glassfall("prefs get CurrentLevel" + d + "-0").out, "2\n");
}

TEST(CommandLineTest, SimRefusesBadArgumentsWithExitTwo) {
  gftest::TempFolder dir;
  const std::string d = " --data-dir '" + dir.path().string() + "'";
  // Values that parse but make no sense stand beside malformed ones. 1e39 is finite as a double
  // but above the largest float, about 3.4e38, so it is a different case from inf. Six drops are
  // refused on the level where three are played above.
  for (const char* args : {"sim --level 0",
                           "sim --level 401",
                           "sim --level 1 --drops 1,left",
                           "sim --level 1 --seconds 0",
                           "sim --level 1 --seconds nan",
                           "sim --level 1 --seconds inf",
                           "sim --level 1 --seconds 1e400",
                           "sim --level 1e400",
                           "sim --level 1 --film /no/such/folder/film.png",
                           "--frames -1 --headless",
                           "--frames 1e400 --headless",
                           "--seed -5 --headless",
                           "levels check 1e400",
                           "sim --level 1 --drops nan",
                           "sim --level 1 --drops inf",
                           "sim --level 1 --drops 1e39",
                           "sim --level 1 --drops 1@-2",
                           "sim --level 1 --drops 0.5,0.5,0.5,0.5,0.5,0.5",
                           "solve --level 0",
                           "solve --level 1 --budget 0",
                           "solve --level 1 --seeds 0"}) {
    Outcome r = glassfall(args + d);
    EXPECT_EQ(r.code, 2) << args << "\n" << r.out;
    // The size limit also fails a refusal that buries its message in a long help text.
    EXPECT_LT(r.out.size(), 400u) << args << ": one clear message\n" << r.out;
  }
}

TEST(CommandLineTest, SimGivesTheSameResultForTheSameCommand) {
  gftest::TempFolder dir;
  // The quote opened here is closed by the -a' or -b' added below. Two folders keep the second run
  // from starting on the progress the first one saved.
  const std::string args = "sim --level 10 --drops -1.6,0.4@0.5,1.4 --data-dir '" + dir.path().string();
  Outcome first = glassfall(args + "-a'", false), second = glassfall(args + "-b'", false);
  EXPECT_EQ(first.code, 0) << first.out;
  // The whole text is compared, so a field that varies between runs, such as a wall time or the
  // folder's path, would break this.
  EXPECT_EQ(first.out, second.out);
}

TEST(CommandLineTest, PlaythroughPlaysOnThroughNextAndPrintsOneJsonLine) {
  gftest::TempFolder dir;
  const std::string d = " --data-dir '" + dir.path().string() + "'";
  Outcome r = glassfall("playthrough --to 2" + d, /*withErrors=*/false);
  EXPECT_EQ(r.code, 0) << r.out;
  // rfind from position 0 can match only at the start, so this is a prefix test. The fields after
  // finishedGame are left open.
  EXPECT_EQ(r.out.rfind(R"({"played":2,"won":2,"retried":0,"currentLevel":3,"stars":6,"finishedGame":false,)", 0), 0u)
      << r.out;
  EXPECT_EQ(glassfall("prefs get CurrentLevel" + d).out, "3\n") << "the data folder holds the progress";
  for (const char* args : {"playthrough --from 0", "playthrough --from 401", "playthrough --from 3 --to 2"})
    EXPECT_EQ(glassfall(args).code, 2) << args;
}

// The build's level pictures: a level is drawn again only when its file, or what draws it, changes.
TEST(CommandLineTest, LevelPicturesDrawOnlyTheLevelsThatChanged) {
  gftest::TempFolder assets, out;
  namespace fs = std::filesystem;
  // The art is only read, so links will do. The levels are copied because a step below edits one,
  // which must not reach the source tree.
  for (const char* folder : {"sprites", "audio"})
    fs::create_directory_symlink(fs::path(GLASSFALL_BUILD_ASSETS) / folder, assets / folder);
  fs::create_directories(assets / "levels");
  for (int level = 1; level <= 10; ++level) {
    // The longest name, such as levels/level_010.json, takes 21 characters and the closing null,
    // so 32 is enough.
    char name[32];
    std::snprintf(name, sizeof name, "levels/level_%03d.json", level);
    fs::copy_file(fs::path(GLASSFALL_SOURCE_ASSETS) / name, assets / name);
  }
  std::ofstream(out / "fingerprint.txt") << "code and art, take 1";
  const std::string run = "level-pictures --set 0 --out '" + out.path().string() + "' --cache '" +
                          (out / "cache").string() + "' --fingerprint '" + (out / "fingerprint.txt").string() + "'";
  // The variable is set only around the run, so the level-pictures call at the end of the test
  // does not see the copied folder.
  auto draw = [&] {
    ::setenv("GLASSFALL_ASSETS", assets.path().c_str(), 1);  // the copied levels, the built art
    Outcome r = glassfall(run);
    ::unsetenv("GLASSFALL_ASSETS");
    return r;
  };
  // The order matters: each count depends on the cache the step before left behind. The edit only
  // appends a newline, so a level counts as changed even when its JSON still means the same.
  struct Step {
    const char* what;
    std::function<void()> change;
    const char* says;
  } steps[] = {
      {"first build", [] {}, "10 levels drawn, 0 unchanged"},
      {"nothing changed", [] {}, "0 levels drawn, 10 unchanged"},
      {"one level edited", [&] { std::ofstream(assets / "levels/level_004.json", std::ios::app) << "\n"; },
       "1 level drawn, 9 unchanged"},
      {"what draws the levels changed", [&] { std::ofstream(out / "fingerprint.txt") << "take 2"; },
       "10 levels drawn, 0 unchanged"},
  };
  for (const Step& step : steps) {
    // Each file stream in a step is a temporary that closes at the end of its statement, so the
    // new bytes are on file before the program reads them.
    step.change();
    Outcome r = draw();
    EXPECT_EQ(r.code, 0) << step.what << "\n" << r.out;
    EXPECT_NE(r.out.find(step.says), std::string::npos) << step.what << "\n" << r.out;
  }
  EXPECT_TRUE(fs::exists(out / "LevelSS/L0.png"));
  EXPECT_EQ(glassfall("level-pictures --set 99 --out '" + out.path().string() + "'").code, 2);
}

}  // namespace

namespace {

TEST(CommandLineTest, LevelsInfoPrintsALinePerLevelWithTheComponentsItsPrefabsBring) {
  Outcome r = glassfall("levels info 1 2", /*withErrors=*/false);
  EXPECT_EQ(r.code, 0) << r.out;
  ASSERT_EQ(r.out.rfind("{\"level\":1,\"title\":", 0), 0u) << r.out;
  // The leading newline ties the match to the start of a line. The check below must be an ASSERT:
  // substr throws when given npos.
  size_t second = r.out.find("\n{\"level\":2,");
  ASSERT_NE(second, std::string::npos) << r.out;
  // The crate level names no component itself: its prefabs bring them.
  const std::string crate = r.out.substr(second);
  // Its ambience lets itself go for the one level 1 brought, which still counts as level 2's.
  for (const char* component :
       {"\"MoveableObjectControl\"", "\"WineGlassControl\"", "\"BallControl\"", "\"ControllerScript\""})
    EXPECT_NE(crate.find(component), std::string::npos) << component << " in " << crate;
  EXPECT_EQ(glassfall("levels info 999", false).code, 2);
}

}  // namespace
