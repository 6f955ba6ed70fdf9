// Engine messages open with the name the game runs under, as its config gives it.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace {

TEST(LogTest, LinesOpenWithTheNameTheEngineWasGiven) {
  const std::string before = gf::logName();
  {
    gf::EngineConfig config;
    config.logName = "puzzler";
    gf::Engine engine{std::move(config)};
    testing::internal::CaptureStderr();
    gf::warn("cannot open font %s", "a.ttf");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "puzzler: cannot open font a.ttf\n");
  }
  {
    gf::Engine unnamed;  // keeps the name it finds
    EXPECT_STREQ(gf::logName(), "puzzler");
  }
  gf::setLogName(before);
}

}  // namespace
