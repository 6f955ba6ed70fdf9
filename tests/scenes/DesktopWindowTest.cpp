// The stored window placement: read back as written, and a damaged value falls back.
#include <gtest/gtest.h>

#include <string>

#include "scenes/DesktopWindow.h"

using namespace glassfall;

namespace {

// One stored text and whether it can be read. The name becomes part of the test's name, so it may
// hold only letters, digits and underscores.
struct ParseCase {
  std::string name, text;
  bool readable;
};

class WindowPlacementText : public ::testing::TestWithParam<ParseCase> {};

TEST_P(WindowPlacementText, ReadsWhatWasWrittenAndRefusesDamage) {
  // The unset position makes the fallback differ from both readable rows, so getting it back can
  // only mean that the text was refused.
  const gf::WindowPlacement fallback{gf::WindowPlacement::kUnset, gf::WindowPlacement::kUnset, 540, 960, false};
  gf::WindowPlacement p = parseWindowPlacement(GetParam().text, fallback);
  if (GetParam().readable) {
    EXPECT_NE(p, fallback);
    EXPECT_EQ(formatWindowPlacement(p), GetParam().text) << "written back the same";
  } else {
    EXPECT_EQ(p, fallback);
  }
}

// The fields are position, size and the fullscreen flag. A negative position is valid, as a second
// display may lie to the left. The refused rows cover missing or extra fields, words, a size of 0
// or 99999, and a flag of 7.
INSTANTIATE_TEST_SUITE_P(Cases, WindowPlacementText,
                         ::testing::Values(ParseCase{"windowed", "120 80 480 854 0", true},
                                           ParseCase{"fullscreen_on_a_second_display", "-1800 40 500 900 1", true},
                                           ParseCase{"empty", "", false},
                                           ParseCase{"missing_fields", "120 80 480", false},
                                           ParseCase{"words", "left top wide high no", false},
                                           ParseCase{"zero_size", "0 0 0 960 0", false},
                                           ParseCase{"huge_size", "0 0 99999 960 0", false},
                                           ParseCase{"fullscreen_not_a_flag", "0 0 540 960 7", false},
                                           ParseCase{"trailing_junk", "0 0 540 960 0 x", false}),
                         [](const ::testing::TestParamInfo<ParseCase>& i) { return i.param.name; });

}  // namespace
