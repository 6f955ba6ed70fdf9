// The level records of the real game as the services receive them.
#include <gtest/gtest.h>

#include "canvas/GameCanvasControl.h"
#include "core/PrefKeys.h"
#include "services/AttributionReporter.h"
#include "services/RemoteConfigController.h"
#include "support/GameHarness.h"

namespace {

std::vector<std::string> describe(const std::vector<nlohmann::json>& records, const char* type) {
  std::vector<std::string> out;
  for (const auto& r : records) {
    if (r.value("type", "") != type) continue;
    if (r.contains("status"))
      out.push_back(r["status"].get<std::string>() + " " + r["parts"][1].get<std::string>());
    else {
      std::string line = r["name"].get<std::string>();
      for (const auto& p : r["params"]) line += " " + p[1].get<std::string>();
      out.push_back(line);
    }
  }
  return out;
}

TEST(AnalyticsRecordsTest, ARetryMidPlayFailsThenStartsTheLevelInEveryService) {
  gftest::GameHarness h(540, 960, /*render=*/false);
  h.advance(1);  // the remote configuration opens its gate half a second after start
  h.play(3, {}, 0.8);
  glassfall::Keys::CurrentLevel.set(3);
  const size_t game = h.analytics("game-analytics").size(), app = h.analytics("app-analytics").size();
  glassfall::GameCanvasControl::Instance->ReloadLevel(true);
  h.frames(2);
  auto gameRecords = std::vector<nlohmann::json>(h.analytics("game-analytics").begin() + long(game),
                                                 h.analytics("game-analytics").end());
  auto appRecords =
      std::vector<nlohmann::json>(h.analytics("app-analytics").begin() + long(app), h.analytics("app-analytics").end());
  EXPECT_EQ(describe(gameRecords, "progression"), (std::vector<std::string>{"fail 3", "start 3"}));
  EXPECT_EQ(describe(appRecords, "event"),
            (std::vector<std::string>{"level_end Level-0003 false", "level_start Level-0003"}));
}

TEST(AnalyticsRecordsTest, TheFirstInstalledVersionIsWrittenOnceAndReported) {
  gftest::GameHarness h(540, 960, /*render=*/false);
  h.advance(1);
  EXPECT_EQ(glassfall::Keys::first_installed_version.get(), GLASSFALL_VERSION);
  const auto& app = h.analytics("app-analytics");
  ASSERT_FALSE(app.empty());
  EXPECT_EQ(app.front().value("type", ""), "user_property");
  EXPECT_EQ(app.front().value("value", ""), GLASSFALL_VERSION);
  EXPECT_TRUE(glassfall::RemoteConfigController::Instance->fetchHandled());
}

TEST(AnalyticsRecordsTest, LevelNamesArePaddedToFourDigits) {
  using glassfall::RemoteConfigController;
  EXPECT_EQ(RemoteConfigController::levelName(7), "Level-0007");
  EXPECT_EQ(RemoteConfigController::levelName(400), "Level-0400");
  EXPECT_EQ(RemoteConfigController::levelName(12345), "Level-12345");
}

// An impression's revenue reaches the attribution record as the same double, not six digits of it.
TEST(AnalyticsRecordsTest, AdvertRevenueIsRecordedAtFullPrecision) {
  gftest::GameHarness h(540, 960, /*render=*/false);
  h.advance(1);
  for (double revenue : {0.0123456789, 1.0 / 3, 2.5e-7, 1234.5678901234}) {
    glassfall::AdInfo info;
    info.networkName = "Local";
    info.revenue = revenue;
    glassfall::AttributionReporter::OnAdRevenuePaidEvent("unit", info);
    const auto& record = h.analytics("attribution").back();
    ASSERT_EQ(record.value("type", ""), "ad_revenue");
    EXPECT_EQ(record["revenue"].get<double>(), revenue);
  }
}

}  // namespace
