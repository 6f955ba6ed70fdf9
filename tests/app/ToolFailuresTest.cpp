// What the tools do when what they were given, or the disk under them, is not what it should be:
// a clear message and a non-zero exit, never a success printed over a failure.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "app/ProgramRun.h"
#include "support/TempFolder.h"

namespace {

using gftest::glassfall;
using gftest::Outcome;

struct Case {
  std::string args;
  int code;
  std::string says;
};

// `program` false: each case is a whole shell command line.
void expectEach(const std::vector<Case>& cases, bool program = true) {
  for (const Case& c : cases) {
    Outcome r = glassfall(c.args, true, program);
    EXPECT_EQ(r.code, c.code) << c.args << "\n" << r.out;
    EXPECT_NE(r.out.find(c.says), std::string::npos) << c.args << "\n" << r.out;
  }
}

TEST(ToolFailuresTest, BadCommandLinesExitTwoAndSayWhy) {
  gftest::TempFolder dir;
  const std::string longName = dir.path().string() + "/" + std::string(300, 'x') + ".png";
  // Each into an empty folder, so a command that ran after all would touch no level of the game.
  const std::string generate = "generate --out '" + dir.path().string() + "' ";
  expectEach({
      {generate + "--levels 1e308 --table", 2, "--levels wants A-B inside 1-400, not \"1e308\""},
      {generate + "--levels 1.5 --table", 2, "not \"1.5\""},
      {generate + "--levels '1 2' --table", 2, "not \"1 2\""},
      {generate + "--levels 1,2 --table", 2, "not \"1,2\""},
      {generate + "--levels 12-9 --table", 2, "not \"12-9\""},
      {generate + "--check --jobs -5", 2, "--jobs must be 1 to 1024, not -5"},
      {generate + "--table --jobs 70000", 2, "--jobs must be 1 to 1024"},
      {"solve --level 1 --jobs 70000", 2, "--jobs must be 0 (every core) to 1024, not 70000"},
      {"drive '" + dir.path().string() + "'", 2, "is a folder, not a file"},
      {"drive /dev/null", 2, "no steps"},
      {"sim --level 1 --solution --film '" + longName + "'", 2, "File name too long"},
  });
}

// /dev/full takes nothing: ENOSPC on every write, as a full disk. The program's stdout goes there
// in the first cases, its stderr still to the test.
TEST(ToolFailuresTest, OutputThatCannotBeWrittenFailsTheRun) {
  gftest::TempFolder dir;
  const std::string program = std::string("'") + GLASSFALL_EXE + "' --data-dir '" + dir.path().string() + "' ";
  ASSERT_EQ(glassfall(program + "prefs set Coin 5", true, false).code, 0);  // something to list
  expectEach(
      {
          {"{ " + program + "prefs list > /dev/full; }", 1, "cannot write the output: No space left on device"},
          {"{ " + program + "levels info 1 > /dev/full; }", 1, "cannot write the output"},
          {"{ " + program + "levels schema > /dev/full; }", 1, "cannot write the output"},
          {"{ " + program + "sim --level 1 --solution > /dev/full; }", 1, "cannot write the output"},
          {program + "sim --level 1 --solution --film /dev/full", 1, "cannot write the film: /dev/full"},
          {program + "screenshot --screen home --out /dev/full", 1, "/dev/full: cannot write: No space left on device"},
      },
      /*program=*/false);
}

// The disk fails under sim while it plays (every sync fails from then on), in a fresh folder and
// in one a first win made, so that only the second win's writes fail; and under a playthrough.
TEST(ToolFailuresTest, ToolsSayWhenTheirResultWasNotSaved) {
  const std::string preload = std::string("FAIL_SYNC=1+ LD_PRELOAD='") + GLASSFALL_FAILING_SYNC +
                              "' ASAN_OPTIONS=\"$ASAN_OPTIONS:verify_asan_link_order=0\" ";
  for (bool madeBefore : {false, true}) {
    SCOPED_TRACE(madeBefore ? "a folder made before" : "a fresh folder");
    gftest::TempFolder dir;
    const std::string d = "--data-dir '" + dir.path().string() + "' ";
    if (madeBefore) {
      ASSERT_EQ(glassfall(d + "sim --level 1 --solution").code, 0);
    }
    Outcome r =
        glassfall(preload + "'" + GLASSFALL_EXE + "' " + d + "sim --level " + (madeBefore ? "2" : "1") + " --solution",
                  true, /*program=*/false);
    EXPECT_EQ(r.code, 1) << r.out;
    EXPECT_NE(r.out.find("\"result\":\"won\""), std::string::npos) << "how the level went is still told\n" << r.out;
    EXPECT_NE(r.out.find("glassfall sim: the result was not saved: "), std::string::npos) << r.out;
  }
  gftest::TempFolder dir;
  Outcome r = glassfall(preload + "'" + GLASSFALL_EXE + "' --data-dir '" + dir.path().string() + "' playthrough --to 1",
                        true,
                        /*program=*/false);
  EXPECT_EQ(r.code, 1) << r.out;
  EXPECT_NE(r.out.find("glassfall playthrough: the progress was not saved: "), std::string::npos) << r.out;
}

// A level that guides a ball dropped at the edge into its glass is lost another way.
TEST(ToolFailuresTest, TheLostScreenIsReachedOnLevelsTheEdgeDoesNotLose) {
  gftest::TempFolder dir;
  for (int level : {1, 2}) {
    const std::string out = (dir.path() / ("lost" + std::to_string(level) + ".png")).string();
    Outcome r = glassfall("screenshot --screen lost --level " + std::to_string(level) + " --out '" + out + "'");
    EXPECT_EQ(r.code, 0) << level << "\n" << r.out;
  }
}

}  // namespace
