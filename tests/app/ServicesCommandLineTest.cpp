// The program's outside services as a player meets them: a fresh start asks for consent before
// anything goes to game analytics; --locale picks the window's language and refuses nonsense.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/ProgramRun.h"
#include "support/TempFolder.h"

namespace {

using gftest::glassfall;

TEST(ServicesCommandLineTest, AFreshStartWritesNoGameAnalyticsBeforeConsent) {
  gftest::TempFolder dir;
  auto r = glassfall("--headless --frames 180 --data-dir '" + dir.path().string() + "'");
  ASSERT_EQ(r.code, 0) << r.out;
  EXPECT_FALSE(std::filesystem::exists(dir / "analytics" / "game-analytics.jsonl"));
  EXPECT_FALSE(std::filesystem::exists(dir / "analytics" / "app-events.jsonl"));
  EXPECT_TRUE(std::filesystem::exists(dir / "analytics" / "app-analytics.jsonl")) << "it starts on its own";
}

TEST(ServicesCommandLineTest, LocaleChoosesTheConsentLanguageAndRefusesNonsense) {
  gftest::TempFolder dir;
  const std::string out = (dir / "ar.png").string();
  EXPECT_EQ(glassfall("--locale ar_EG screenshot --screen consent --out '" + out + "'").code, 0);
  EXPECT_TRUE(std::filesystem::exists(out));
  auto bad = glassfall("--locale '../x' screenshot --screen consent --out '" + out + "'");
  EXPECT_EQ(bad.code, 2);
  EXPECT_NE(bad.out.find("--locale wants a language code"), std::string::npos) << bad.out;
}

TEST(ServicesCommandLineTest, OfflineThereIsNoAdvertToShow) {
  gftest::TempFolder dir;
  auto r = glassfall("--offline screenshot --screen advert --out '" + (dir / "ad.png").string() + "'");
  EXPECT_EQ(r.code, 2);
  EXPECT_NE(r.out.find("no advert was ready"), std::string::npos) << r.out;
}

}  // namespace
