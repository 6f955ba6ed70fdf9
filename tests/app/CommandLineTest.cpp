// The glassfall program as a player or a script uses it from a shell.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <sys/wait.h>

#include "storage/TempFolder.h"

namespace {

struct Outcome {
  int code;
  std::string out;
};

// Runs glassfall with `args` (already shell-safe in these tests); stderr is folded into out unless
// only what the program prints for its caller is wanted.
Outcome glassfall(const std::string& args, bool withErrors = true) {
  std::string cmd = std::string("'") + GLASSFALL_EXE + "' " + args + (withErrors ? " 2>&1" : " 2>/dev/null");
  FILE* p = popen(cmd.c_str(), "r");
  std::string out;
  char buf[512];
  while (size_t n = fread(buf, 1, sizeof buf, p)) out.append(buf, n);
  int status = pclose(p);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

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
                           "sim --level 1 --drops nan", "sim --level 1 --drops inf", "sim --level 1 --drops 1e39",
                           "sim --level 1 --drops 1@-2", "sim --level 1 --drops 0.5,0.5", "solve --level 0",
                           "solve --level 1 --budget 0", "solve --level 1 --seeds 0"}) {
    Outcome r = glassfall(args + d);
    EXPECT_EQ(r.code, 2) << args << "\n" << r.out;
    EXPECT_NE(r.out.find("glassfall: "), std::string::npos) << "a message says what is wrong: " << r.out;
  }
}

TEST(CommandLineTest, SimGivesTheSameResultForTheSameCommand) {
  gftest::TempFolder dir;
  const std::string args = "sim --level 9 --drops -1.6,0.4@0.5,1.4 --data-dir '" + dir.path().string();
  Outcome first = glassfall(args + "-a'", false), second = glassfall(args + "-b'", false);
  EXPECT_EQ(first.code, 0) << first.out;
  EXPECT_EQ(first.out, second.out);
}

}  // namespace
