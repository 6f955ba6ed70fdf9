// The local outside services' seams: the settings table and its overrides, the main-thread queue.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <thread>

#include "engine/core/Engine.h"
#include "platform/MainThread.h"
#include "platform/SettingsFile.h"
#include "platform/SimulatedMediationService.h"

namespace {

using glassfall::MainThread;
using glassfall::SettingsFile;

TEST(SettingsFileTest, OverrideThenEnvironmentThenFile) {
  SettingsFile s{"settings/services.json", "GLASSFALL_TEST_SERVICE_"};
  EXPECT_EQ(s.environmentName("mediation.fillShare"), "GLASSFALL_TEST_SERVICE_MEDIATION_FILLSHARE");
  EXPECT_DOUBLE_EQ(s.number("mediation.fillShare", -1), 1.0) << "from the file";
  setenv("GLASSFALL_TEST_SERVICE_MEDIATION_FILLSHARE", "0.25", 1);
  setenv("GLASSFALL_TEST_SERVICE_MEDIATION_COUNTRYCODE", "DE", 1);
  EXPECT_DOUBLE_EQ(s.number("mediation.fillShare", -1), 0.25);
  EXPECT_EQ(s.string("mediation.countryCode"), "DE") << "a word that is no JSON reads as a string";
  s.set("mediation.fillShare", 0.5);
  EXPECT_DOUBLE_EQ(s.number("mediation.fillShare", -1), 0.5);
  s.clearOverrides();
  unsetenv("GLASSFALL_TEST_SERVICE_MEDIATION_FILLSHARE");
  unsetenv("GLASSFALL_TEST_SERVICE_MEDIATION_COUNTRYCODE");
  EXPECT_DOUBLE_EQ(s.number("no.such.entry", 7), 7);
  EXPECT_EQ(s.string("mediation.fillShare", "x"), "x") << "a number asked for as a string gives the default";
}

TEST(SettingsFileTest, TheShippedKeysHaveTheirFormats) {
  using glassfall::SimulatedMediationService;
  EXPECT_TRUE(SimulatedMediationService::validSdkKey(glassfall::serviceSettings().string("mediation.sdkKey")));
  EXPECT_TRUE(
      SimulatedMediationService::validAdUnit(glassfall::serviceSettings().string("mediation.rewardedAdUnitId")));
  EXPECT_FALSE(SimulatedMediationService::validAdUnit("6E20575EA8035209")) << "lower-case hex only";
}

TEST(MainThreadTest, CallsRunInTheFrameTheirTimeComesInOrder) {
  gf::Engine engine;
  std::vector<std::string> ran;
  MainThread::postAfter(0.5, [&] { ran.push_back("late"); });
  MainThread::post([&] { ran.push_back("first"); });
  MainThread::postAfter(0.1, [&] { ran.push_back("soon"); });
  engine.runFrame();
  EXPECT_EQ(ran, std::vector<std::string>{"first"});
  engine.advance(0.3);
  EXPECT_EQ(ran, (std::vector<std::string>{"first", "soon"}));
  engine.advance(0.3);
  EXPECT_EQ(ran, (std::vector<std::string>{"first", "soon", "late"}));
}

TEST(MainThreadTest, BackgroundWorkContinuesOnTheMainThreadAfterItsLatency) {
  gf::Engine engine;
  const auto mainThread = std::this_thread::get_id();
  std::thread::id workedOn, continuedOn;
  int result = 0;
  MainThread::inBackground<int>(
      0.2,
      [&] {
        workedOn = std::this_thread::get_id();
        return 42;
      },
      [&](int r) {
        continuedOn = std::this_thread::get_id();
        result = r;
      });
  engine.advance(0.1);
  EXPECT_EQ(result, 0) << "not before its latency";
  engine.advance(0.2);
  EXPECT_EQ(result, 42);
  EXPECT_NE(workedOn, mainThread);
  EXPECT_EQ(continuedOn, mainThread);
}

TEST(MainThreadTest, WaitingCallsDieWithTheirEngine) {
  bool ran = false;
  {
    gf::Engine engine;
    MainThread::postAfter(1, [&] { ran = true; });
  }
  gf::Engine next;
  next.advance(1.5);
  EXPECT_FALSE(ran);
}

}  // namespace
