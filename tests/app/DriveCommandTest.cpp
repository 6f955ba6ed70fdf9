// `glassfall drive`: what a script author sees when a step is wrong, when there is nothing to
// press, and when an expectation does not hold.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "app/ProgramRun.h"
#include "support/TempFolder.h"

namespace {

struct DriveCase {
  std::string name;
  std::string script;
  int code;
  std::string says;
};

void PrintTo(const DriveCase& c, std::ostream* os) { *os << c.name; }

class DriveCommandTest : public testing::TestWithParam<DriveCase> {};

TEST_P(DriveCommandTest, ExitsAndSays) {
  const DriveCase& c = GetParam();
  gftest::TempFolder dir;
  std::ofstream(dir / "case.drive") << c.script;
  gftest::Outcome r =
      gftest::glassfall("drive --data-dir '" + (dir / "data").string() + "' '" + (dir / "case.drive").string() + "'");
  EXPECT_EQ(r.code, c.code) << r.out;
  EXPECT_NE(r.out.find(c.says), std::string::npos) << r.out;
}

const DriveCase kCases[] = {
    // Bad steps are found before anything runs, and name the line.
    {"UnknownStep", "expect PLAY\njump 3\n", 2, "case.drive:2: no step \"jump\""},
    {"TapOffTheCanvas", "tap 2000 10\n", 2, "off the 1080 x 1920 canvas"},
    {"DragWithTooFewNumbers", "drag 1 2 3\n", 2, "wants X1 Y1 X2 Y2"},
    {"UnknownKey", "key Banana\n", 2, "no key \"Banana\""},
    {"UnknownStoredKey", "set Cion 5\n", 2, "\"Cion\" is not a key the game stores"},
    {"WordForANumber", "set Coin lots\n", 2, "holds a whole number"},
    {"NegativeWait", "wait -1\n", 2, "above 0"},
    // A press needs one button a finger can reach.
    {"PressNothing", "press NOTHING HERE\n", 2, "no active button is named or labelled \"NOTHING HERE\""},
    {"PressCoveredButton", "press SettingsButton\nwait 0.5\npress PLAY\n", 2, "covered by"},
    // Expectations.
    {"ExpectMissingText", "expect Nonsense\n", 1, "case.drive:1: expect Nonsense: no label on screen shows it"},
    {"ExpectTextUnderAPanel", "press SettingsButton\nwait 0.6\nexpect LEVELS\n", 1, "expect LEVELS: no label"},
    {"SetShowsOnTheCounter",
     "# the balance, written behind the game's back, shows at once\nset Coin 1234\nexpect 1234\n", 0, "2 steps done"},
};

INSTANTIATE_TEST_SUITE_P(Scripts, DriveCommandTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<DriveCase>& p) { return p.param.name; });

}  // namespace
