// The consent-first start-up, in the real game: a fresh install asks once and sends no
// game-analytics or app-events record before Accept, while app analytics and attribution go; the
// answer is kept for the next start; a withdrawn consent keeps game analytics off.
#include <gtest/gtest.h>

#include <filesystem>

#include "canvas/GameCanvasControl.h"
#include "core/PrefKeys.h"
#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "platform/AnalyticsSink.h"
#include "scenes/GameSession.h"
#include "screens/home/HomePanelControl.h"
#include "services/SDKManager.h"
#include "services/consent/GDPRConsentManager.h"
#include "services/consent/GDPRWindowController.h"
#include "services/consent/UserConsentManager.h"
#include "support/GameHarness.h"
#include "support/TempFolder.h"

namespace {

using glassfall::AnalyticsSink;
using glassfall::UserConsentManager;

// Runs of the game one after the other in one data folder, as a player starting it again.
class ConsentFlowTest : public ::testing::Test {
 protected:
  void start() {
    session_.reset();
    AnalyticsSink::clearAll();
    glassfall::SessionOptions options;
    options.dataDir = folder_.path().string();
    options.askConsent = true;
    options.render = false;
    options.seed = 3;
    session_ = std::make_unique<glassfall::GameSession>(options);
    session_->bootToHome();
  }
  void advance(double s) { session_->engine().advance(s); }
  const std::vector<nlohmann::json>& records(const char* service) { return AnalyticsSink::service(service).records(); }
  bool windowOpen() { return UserConsentManager::Instance().window() != nullptr; }
  void accept() {
    ASSERT_TRUE(windowOpen());
    UserConsentManager::Instance().window()->_acceptButton->press();
    advance(0.2);
  }
  size_t designEvents() {
    size_t n = 0;
    for (const auto& r : records("game-analytics")) n += r.value("type", "") == "design";
    return n;
  }
  bool analyticsOn() {
    return glassfall::SDKManager::Instance && glassfall::SDKManager::Instance->isAnalyticsInitialized;
  }

  ~ConsentFlowTest() override {
    session_.reset();
    AnalyticsSink::clearAll();
  }

  gftest::TempFolder folder_;
  std::unique_ptr<glassfall::GameSession> session_;
};

TEST_F(ConsentFlowTest, AFreshInstallAsksOnceAndSendsGameAnalyticsOnlyAfterAccept) {
  start();
  advance(2);
  ASSERT_TRUE(windowOpen()) << "the window asks on a fresh install";
  EXPECT_FALSE(analyticsOn());
  // A level played while the question is open sends nothing to game analytics.
  glassfall::SDKManager::Instance->levelSratEvent(1);
  EXPECT_TRUE(records("game-analytics").empty());
  EXPECT_TRUE(records("app-events").empty());
  EXPECT_FALSE(records("app-analytics").empty()) << "app analytics starts on its own";
  EXPECT_TRUE(records("attribution").empty()) << "attribution waits for the answer";
  EXPECT_FALSE(glassfall::Keys::cons.exists());

  accept();
  advance(4);
  EXPECT_FALSE(windowOpen());
  EXPECT_EQ(glassfall::Keys::cons.get(), 1);
  EXPECT_TRUE(analyticsOn());
  EXPECT_FALSE(records("game-analytics").empty()) << "the SDK list and the advert requests";
  EXPECT_FALSE(records("app-events").empty()) << "the app activation";
  EXPECT_FALSE(records("attribution").empty()) << "the attribution start";
  EXPECT_TRUE(std::filesystem::exists(folder_.path() / "analytics" / "game-analytics.jsonl"));
  EXPECT_EQ(designEvents(), 5u) << "the SDK list, once per version";

  start();  // the next start
  advance(4);
  EXPECT_FALSE(windowOpen()) << "asked once";
  EXPECT_TRUE(analyticsOn());
  EXPECT_EQ(designEvents(), 0u) << "this version's SDK list was reported already";
}

TEST_F(ConsentFlowTest, WithdrawnConsentKeepsGameAnalyticsAndAppEventsOffButStartsAttribution) {
  start();
  advance(1);
  accept();
  UserConsentManager::Instance().RemoveConsent();
  start();
  advance(4);
  EXPECT_FALSE(windowOpen());
  EXPECT_FALSE(analyticsOn());
  glassfall::SDKManager::Instance->levelSratEvent(4);
  EXPECT_TRUE(records("game-analytics").empty());
  EXPECT_TRUE(records("app-events").empty());
  EXPECT_FALSE(records("attribution").empty());
}

TEST_F(ConsentFlowTest, TheSettingsCopyOfTheWindowChangesNothing) {
  start();
  advance(1);
  accept();
  UserConsentManager::Instance().RemoveConsent();
  UserConsentManager::Instance().ShowGdprWithoutConsent();
  advance(0.2);
  ASSERT_TRUE(windowOpen());
  accept();
  EXPECT_FALSE(windowOpen());
  EXPECT_EQ(glassfall::Keys::cons.get(), -1) << "reading the window again answers nothing";
  EXPECT_TRUE(analyticsOn()) << "and the run's services stay as they were";
}

}  // namespace

namespace {

TEST(PrivacyButtonTest, SettingsShowTheWindowForReadingOnly) {
  gftest::GameHarness h(540, 960, /*render=*/false);
  ASSERT_TRUE(glassfall::HomePanelControl::Instance);
  glassfall::HomePanelControl::Instance->OnSettingsButtonPressed();
  h.advance(1);
  ASSERT_TRUE(h.press("SettingsPrivacyButton"));
  h.advance(0.3);
  glassfall::GDPRWindowController* window = UserConsentManager::Instance().window();
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(h.press(window->_acceptButton->gameObject()));
  h.advance(0.3);
  EXPECT_EQ(UserConsentManager::Instance().window(), nullptr);
  EXPECT_FALSE(glassfall::Keys::cons.exists()) << "reading the window stores no answer";
}

}  // namespace

namespace {

// The first installed version, across runs of one install.
class InstalledVersionTest : public ConsentFlowTest {
 protected:
  std::string reported() {
    for (const auto& r : records("app-analytics"))
      if (r.value("name", "") == "first_installed_version") return r.value("value", "");
    return "none";
  }
};

TEST_F(InstalledVersionTest, WrittenOnceAndReportedEveryRun) {
  start();
  accept();
  advance(1);
  EXPECT_EQ(reported(), GLASSFALL_VERSION);
  glassfall::Keys::first_installed_version.set("0.0.1");  // as if installed long ago
  start();
  advance(1);
  EXPECT_EQ(glassfall::Keys::first_installed_version.get(), "0.0.1") << "never rewritten";
  EXPECT_EQ(reported(), "0.0.1");
}

TEST_F(InstalledVersionTest, AnOlderInstallThatKnewAdvertDelaysCountsAsTwoThirty) {
  start();
  glassfall::Keys::first_installed_version.remove();
  glassfall::Keys::int_ad_delay.set(30);
  start();
  advance(1);
  EXPECT_EQ(glassfall::Keys::first_installed_version.get(), "2.30");
  EXPECT_EQ(reported(), "2.30");
}

}  // namespace
