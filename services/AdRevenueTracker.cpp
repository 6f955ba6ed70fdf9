#include "services/AdRevenueTracker.h"

#include <vector>

#include "platform/AppAnalyticsService.h"
#include "services/AttributionReporter.h"
#include "services/RemoteConfigController.h"

namespace glassfall {

namespace {
std::vector<gf::Subscription>& registrations() {
  static std::vector<gf::Subscription> all;
  return all;
}
}  // namespace

void AdRevenueTracker::Initialize() {
  if (_revenueEventRegistered) return;
  for (AdFormat format : kAllAdFormats)
    registrations().push_back(MediationService::current().onAdRevenuePaid(format).subscribe(
        [](std::string unit, AdInfo info) { OnAdRevenuePaidEvent(unit, info); }));
  _revenueEventRegistered = true;
#if defined(GLASSFALL_DEBUG_LOG)
  _isDebugBuild = true;
#endif
}

void AdRevenueTracker::reset() {
  registrations().clear();
  _revenueEventRegistered = false;
}

void AdRevenueTracker::OnAdRevenuePaidEvent(const std::string& adUnitId, const AdInfo& adInfo) {
  AttributionReporter::OnAdRevenuePaidEvent(adUnitId, adInfo);
  RemoteConfigController* config = RemoteConfigController::Instance.get();
  if (!config || !config->isConfigInitialized || adInfo.revenue < 0) return;
  AppAnalytics::current().logEvent("purchase", {{"value", adInfo.revenue},
                                                {"currency", std::string("USD")},
                                                {"location", MediationService::current().countryCode()},
                                                {"networkName", adInfo.networkName},
                                                {"adUnitIdentifier", adInfo.adUnitIdentifier}});
}

}  // namespace glassfall
