#include "services/ServiceRun.h"

#include "platform/AdvertPresenter.h"
#include "platform/AppAnalyticsService.h"
#include "platform/AppEventsService.h"
#include "platform/AttributionService.h"
#include "platform/DeviceInfo.h"
#include "platform/GameAnalyticsService.h"
#include "platform/MainThread.h"
#include "platform/MediationService.h"
#include "platform/SettingsFile.h"
#include "services/AdController.h"
#include "services/AdRevenueTracker.h"
#include "services/consent/UserConsentManager.h"

namespace glassfall {

namespace {
ServiceRunOptions& current() {
  static ServiceRunOptions options;
  return options;
}
}  // namespace

void beginServiceRun(const ServiceRunOptions& options) {
  current() = options;
  DeviceInfo::setOffline(options.offline);
  DeviceInfo::overrideLocale(options.locale.empty() ? std::nullopt : std::optional<std::string>(options.locale));
  serviceSettings().reload();
  MainThread::clear();
  AdRevenueTracker::reset();  // before the mediation service it was registered with goes
  AdvertPresenter::install(nullptr);
  MediationService::install(nullptr);
  GameAnalytics::install(nullptr);
  AppAnalytics::install(nullptr);
  AppEvents::install(nullptr);
  Attribution::install(nullptr);
  UserConsentManager::resetInstance();
  AdController::forgetRequest();
}

const ServiceRunOptions& serviceRun() { return current(); }

}  // namespace glassfall
