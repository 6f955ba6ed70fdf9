#include "services/SDKManager.h"

#include "core/LevelEvents.h"
#include "core/PersistentInstance.h"
#include "engine/scene/GameObject.h"
#include "platform/AppEventsService.h"
#include "platform/DeviceInfo.h"
#include "platform/GameAnalyticsService.h"
#include "services/RemoteConfigController.h"
#include "services/SdkReporter.h"
#include "services/consent/GDPRConsentManager.h"

namespace glassfall {

void SDKManager::awake() {
  if (!claimPersistentInstance(Instance, this)) return;
  LevelEvents::started.subscribe(this, [this](int level) { levelSratEvent(level); });
  LevelEvents::failed.subscribe(this, [this](int level) { levelFailedEvent(level); });
}

void SDKManager::onEnable() {
  if (Instance.get() != this) return;  // a duplicate, going away
  consent_ = GDPRConsentManager::OnGDPRVerified.subscribe([this](bool status) { OnGDPRVerifiedEvent(status); });
}

void SDKManager::onDisable() { consent_.cancel(); }

// Objects are freed when their scene unloads, so there is no collection to run after a load; the
// screen is kept awake while the game runs.
void SDKManager::start() {
  GDPRConsentManager::Instance()->VerifyGDPRConsent();
  DeviceInfo::keepScreenOn();
}

void SDKManager::OnGDPRVerifiedEvent(bool status) { InitSDK(status); }

void SDKManager::InitSDK(bool consentStatus) {
  GameAnalyticsService& analytics = GameAnalytics::current();
  if (!consentStatus) {
    analytics.endSession();
    isAnalyticsInitialized = false;
    return;
  }
  gf::Ref<SDKManager> self(this);
  invoke("InitializeAppEventsService", 0.1f, [self] {
    if (self) self->InitializeAppEventsService();
  });
#if defined(GLASSFALL_DEBUG_LOG)
  analytics.setVerboseLog(true);
#endif
  analytics.initialize();
  analytics.takeImpressionsFromMediation();
  isAnalyticsInitialized = true;
  invoke("OnLevelSDKDetails", 3.0f, [self] {
    if (self) self->OnLevelSDKDetails();
  });
}

void SDKManager::InitializeAppEventsService() {
  AppEventsService& events = AppEvents::current();
  if (events.isInitialized()) {
    events.activateApp();
    return;
  }
  gf::Ref<SDKManager> self(this);
  events.initialize([self] {
    if (self) self->InitCallback();
  });
}

void SDKManager::InitCallback() {
  if (AppEvents::current().isInitialized()) AppEvents::current().activateApp();
}

void SDKManager::OnLevelSDKDetails() {
  if (isAnalyticsInitialized) SdkReporter::ReportSdks();
}

void SDKManager::progression(const char* status, int levelNumber) {
  if (isAnalyticsInitialized) GameAnalytics::current().progression(status, "Level", std::to_string(levelNumber));
}

void SDKManager::levelSratEvent(int levelNumber) {
  progression("start", levelNumber);
  if (RemoteConfigController::Instance) RemoteConfigController::Instance->OnLevelStartedEvent(levelNumber);
}

void SDKManager::levelCompleteEvent(int levelNumber) {
  progression("complete", levelNumber);
  if (RemoteConfigController::Instance) RemoteConfigController::Instance->OnLevelCompletedEvent(levelNumber);
}

void SDKManager::levelFailedEvent(int levelNumber) {
  progression("fail", levelNumber);
  if (RemoteConfigController::Instance) RemoteConfigController::Instance->OnLevelFailEvent(levelNumber);
}

void SDKManager::levelSkipEvent(int levelNumber) {
  if (isAnalyticsInitialized) GameAnalytics::current().design("Level " + std::to_string(levelNumber) + " Skipped");
}

}  // namespace glassfall
