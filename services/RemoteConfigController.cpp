#include "services/RemoteConfigController.h"

#include <cstdio>

#include "core/PersistentInstance.h"
#include "core/PrefKeys.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/Prefs.h"
#include "engine/time/Routine.h"
#include "services/AppVersion.h"
#include "services/AttributionReporter.h"

namespace glassfall {

namespace {
AppAnalyticsService& service() { return AppAnalytics::current(); }

gf::Routine initializeAfterWait(gf::Ref<RemoteConfigController> self) {
  co_await gf::secondsRealtime(0.5);
  if (!self) co_return;
  service().setDefaults({}, [self](bool ok) {
    if (!self || !ok) return;  // a failed step leaves the gate closed for the run
    self->FetchDataAsync();
    self->isConfigInitialized = true;
  });
}
}  // namespace

void RemoteConfigController::awake() { claimPersistentInstance(Instance, this); }  // one for the run

void RemoteConfigController::start() {
  if (AttributionReporter::Instance && AttributionReporter::Instance->isDebugMode) {
    auto [first, second] = service().debugModeKeys();
    gf::Prefs::setString(first, "true");
    gf::Prefs::setString(second, "true");
  }
  gf::Ref<RemoteConfigController> self(this);
  service().checkDependencies([self](DependencyStatus status) {
    if (!self) return;
    self->dependencyStatus = status;
    if (status == DependencyStatus::Available) self->InitializeRemoteConfig();
  });
}

void RemoteConfigController::InitializeRemoteConfig() {
  try {
    if (!Keys::first_installed_version.exists())
      Keys::first_installed_version.set(Keys::int_ad_delay.exists() ? "2.30" : applicationVersion());
    service().setUserProperty("first_installed_version", Keys::first_installed_version.get());
  } catch (const std::exception& e) {
    std::fprintf(stderr, "glassfall: remote configuration not set up: %s\n", e.what());
    return;
  }
  startRoutine(initializeAfterWait(gf::Ref<RemoteConfigController>(this)));
}

void RemoteConfigController::FetchDataAsync(std::function<void()> done) {
  gf::Ref<RemoteConfigController> self(this);
  service().fetch(3600, [self, done] {
    if (self) self->FetchComplete();
    if (done) done();
  });
}

void RemoteConfigController::FetchComplete() {
  switch (service().lastFetchStatus()) {
    case FetchStatus::Success: {
      gf::Ref<RemoteConfigController> self(this);
      service().activate([self] {
        if (self) self->LoadRemoteConfigData();
      });
      break;
    }
    case FetchStatus::Failure:
      GF_LOG("remote configuration fetch failed: %s", service().lastFetchFailureReason().c_str());
      fetchHandled_ = true;
      break;
    case FetchStatus::Pending: break;
  }
}

void RemoteConfigController::LoadRemoteConfigData() { fetchHandled_ = true; }  // the game reads no value

std::string RemoteConfigController::levelName(int levelIndex) {
  char digits[16];
  std::snprintf(digits, sizeof digits, "%04d", levelIndex);
  return std::string("Level-") + digits;
}

void RemoteConfigController::OnLevelStartedEvent(int levelIndex) {
  if (isConfigInitialized)
    service().logEvent(AppAnalyticsNames::LevelStart, {{AppAnalyticsNames::LevelName, levelName(levelIndex)}});
}

void RemoteConfigController::OnLevelCompletedEvent(int levelIndex) {
  if (isConfigInitialized)
    service().logEvent(AppAnalyticsNames::LevelEnd, {{AppAnalyticsNames::LevelName, levelName(levelIndex)},
                                                     {AppAnalyticsNames::Success, std::string("true")}});
}

void RemoteConfigController::OnLevelFailEvent(int levelIndex) {
  if (isConfigInitialized)
    service().logEvent(AppAnalyticsNames::LevelEnd, {{AppAnalyticsNames::LevelName, levelName(levelIndex)},
                                                     {AppAnalyticsNames::Success, std::string("false")}});
}

}  // namespace glassfall
