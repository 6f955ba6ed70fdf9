#include "platform/AttributionService.h"

#include "platform/AnalyticsSink.h"
#include "platform/DeviceInfo.h"
#include "platform/MainThread.h"

namespace glassfall {

namespace {
AnalyticsSink& sink() { return AnalyticsSink::service("attribution"); }
}  // namespace

void LocalAttribution::initialize(const std::string& devKey, const std::string& appId) {
  devKey_ = devKey;
  appId_ = appId;
}

void LocalAttribution::start() {
  started_ = true;
  // The key itself is a secret of the build: the record names only the application.
  sink().record({{"type", "start"}, {"appId", appId_}, {"adRevenue", adRevenue_}});
  answer();
}

void LocalAttribution::logAdRevenue(const AdRevenueRecord& record) {
  sink().record({{"type", "ad_revenue"},
                 {"networkName", record.networkName},
                 {"mediationPlatform", record.mediationPlatform},
                 {"revenue", record.revenue},
                 {"currency", record.currency},
                 {"extra", record.extra}});
  answer();
}

void LocalAttribution::answer() {
  if (!listener_) return;
  const int status = DeviceInfo::internetReachable() ? 200 : 0;
  std::weak_ptr<bool> alive = lifetime_;
  MainThread::post([this, alive, status] {
    if (!alive.expired() && listener_) listener_(status);
  });
}

}  // namespace glassfall
