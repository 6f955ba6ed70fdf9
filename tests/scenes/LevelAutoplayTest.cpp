// Drops as level files and the command line write them: "x" or "x@t".
#include <gtest/gtest.h>

#include "scenes/LevelAutoplay.h"

namespace {

using glassfall::AutoplayDrop;

struct DropCase {
  const char* name;
  const char* text;
  bool ok;
  float x, wait;
};

class DropTextTest : public ::testing::TestWithParam<DropCase> {};

TEST_P(DropTextTest, ReadsOnlyFiniteDropsInRange) {
  const DropCase& c = GetParam();
  AutoplayDrop d;
  std::string why;
  EXPECT_EQ(AutoplayDrop::parse(c.text, d, why), c.ok) << c.text;
  if (c.ok) {
    EXPECT_FLOAT_EQ(d.x, c.x);
    EXPECT_FLOAT_EQ(d.wait, c.wait);
    AutoplayDrop back;
    ASSERT_TRUE(AutoplayDrop::parse(d.text(), back, why)) << d.text();
    EXPECT_FLOAT_EQ(back.x, d.x);
    EXPECT_FLOAT_EQ(back.wait, d.wait);
  } else {
    EXPECT_NE(why.find(c.text), std::string::npos) << "the message quotes the drop: " << why;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Drops, DropTextTest,
    ::testing::Values(DropCase{"Plain", "-1.25", true, -1.25f, 0}, DropCase{"WithWait", "0.8@1.5", true, 0.8f, 1.5f},
                      DropCase{"FourDigits", "-1.275@1.425", true, -1.275f, 1.425f},
                      DropCase{"NotANumber", "nan", false, 0, 0}, DropCase{"Infinite", "inf", false, 0, 0},
                      DropCase{"BeyondFloat", "1e39", false, 0, 0}, DropCase{"FarOutside", "250", false, 0, 0},
                      DropCase{"NegativeWait", "1@-0.5", false, 0, 0}, DropCase{"EndlessWait", "1@inf", false, 0, 0},
                      DropCase{"Trailing", "1.5x", false, 0, 0}, DropCase{"Empty", "", false, 0, 0}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
