// The glassfall program as a player or a script uses it from a shell.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "app/ProgramRun.h"
#include "storage/TempFolder.h"

namespace {

using gftest::glassfall;
using gftest::Outcome;

TEST(CommandLineTest, PrefsRoundTripThroughTheStore) {
  gftest::TempFolder dir;
  const std::string d = "--data-dir '" + dir.path().string() + "' ";
  EXPECT_EQ(glassfall(d + "prefs set Coin 120").code, 0);
  EXPECT_EQ(glassfall(d + "prefs set Name 'Ada L' --string").code, 0);
  EXPECT_EQ(glassfall(d + "prefs set Alpha -3").code, 0);
  EXPECT_EQ(glassfall(d + "prefs get Coin").out, "120\n");
  EXPECT_EQ(glassfall(d + "prefs list").out, "Alpha=-3\nCoin=120\nName=Ada L\n") << "sorted by key";
  EXPECT_EQ(glassfall(d + "prefs delete Alpha").code, 0);
  EXPECT_EQ(glassfall(d + "prefs list").out, "Coin=120\nName=Ada L\n");
}

TEST(CommandLineTest, BadPrefsInputExitsTwoWithAMessage) {
  gftest::TempFolder dir;
  const std::string d = "--data-dir '" + dir.path().string() + "' ";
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
  EXPECT_EQ(glassfall("--size banana --headless --frames 1").code, 2);
}

TEST(CommandLineTest, SimPlaysALevelAndPrintsOneJsonLine) {
  gftest::TempFolder dir;
  const std::string d = " --data-dir '" + dir.path().string() + "'";
  struct Case {
    std::string args, says;
  } cases[] = {
      {"sim --level 1 --solution", R"("level":1,"result":"won","stars":3,"ballsDropped":1,"glasses":1,"broken":1)"},
      {"sim --level 1 --drops 2.6", R"("result":"lost","stars":null,"ballsDropped":1)"},
      {"sim --level 1 --seconds 2", R"("result":"undecided","stars":null,"ballsDropped":0)"},
  };
  for (const auto& c : cases) {
    Outcome r = glassfall(c.args + d + "-" + std::to_string(&c - cases), /*withErrors=*/false);
    EXPECT_EQ(r.code, 0) << c.args << "\n" << r.out;
    EXPECT_NE(r.out.find(c.says), std::string::npos) << c.args << "\n" << r.out;
    EXPECT_EQ(r.out.front(), '{') << "one JSON line: " << r.out;
  }
  // A win runs the level-complete ceremony to its end: the data folder holds what a player's would.
  EXPECT_EQ(glassfall("prefs get Coin" + d + "-0").out, "30\n");
  EXPECT_EQ(glassfall("prefs get CurrentLevel" + d + "-0").out, "2\n");
}

TEST(CommandLineTest, SimRefusesBadArgumentsWithExitTwo) {
  gftest::TempFolder dir;
  const std::string d = " --data-dir '" + dir.path().string() + "'";
  for (const char* args : {"sim --level 0", "sim --level 401", "sim --level 1 --drops 1,left", "sim --level 1 --seconds 0",
                           "sim --level 1 --seconds nan", "sim --level 1 --seconds inf", "sim --level 1 --seconds 1e400",
                           "sim --level 1e400", "sim --level 1 --film /no/such/folder/film.png", "--frames -1 --headless",
                           "--frames 1e400 --headless", "--seed -5 --headless", "levels check 1e400"}) {
    Outcome r = glassfall(args + d);
    EXPECT_EQ(r.code, 2) << args << "\n" << r.out;
    EXPECT_LT(r.out.size(), 400u) << args << ": one clear message\n" << r.out;
  }
}

}  // namespace

namespace {

TEST(CommandLineTest, LevelsInfoPrintsALinePerLevelWithTheComponentsItsPrefabsBring) {
  Outcome r = glassfall("levels info 1 17", /*withErrors=*/false);
  EXPECT_EQ(r.code, 0) << r.out;
  ASSERT_EQ(r.out.rfind("{\"level\":1,\"title\":", 0), 0u) << r.out;
  size_t second = r.out.find("\n{\"level\":17,");
  ASSERT_NE(second, std::string::npos) << r.out;
  const std::string rope = r.out.substr(second);
  for (const char* component : {"\"RopeControl\"", "\"RopeLinkControl\"", "\"KnifeControl\"", "\"WineGlassControl\""})
    EXPECT_NE(rope.find(component), std::string::npos) << component << " in " << rope;
  EXPECT_NE(rope.find("\"numberOfBall\":2,\"ballRequired\":1,\"glasses\":1"), std::string::npos) << rope;
  EXPECT_EQ(glassfall("levels info 999", false).code, 2);
}

}  // namespace
