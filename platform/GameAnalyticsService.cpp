#include "platform/GameAnalyticsService.h"

#include "platform/AnalyticsSink.h"
#include "platform/MediationService.h"

namespace glassfall {

const char* toString(AdAction action) {
  switch (action) {
    case AdAction::Request: return "request";
    case AdAction::Loaded: return "loaded";
    case AdAction::Show: return "show";
    case AdAction::Clicked: return "clicked";
    case AdAction::RewardReceived: return "reward_received";
    case AdAction::FailedShow: return "failed_show";
  }
  return "unknown";
}

const char* toString(AdErrorKind kind) {
  switch (kind) {
    case AdErrorKind::Undefined: return "undefined";
    case AdErrorKind::NoFill: return "no_fill";
    case AdErrorKind::Offline: return "offline";
    case AdErrorKind::UnableToPrecache: return "unable_to_precache";
    case AdErrorKind::Unknown: return "unknown";
  }
  return "unknown";
}

namespace {
AnalyticsSink& sink() { return AnalyticsSink::service("game-analytics"); }
}  // namespace

void LocalGameAnalytics::takeImpressionsFromMediation() {
  impressions_ = MediationService::current().onRewardedAdRevenuePaid.subscribe([this](std::string unit, AdInfo info) {
    if (running_)
      sink().record(
          {{"type", "impression"}, {"adUnit", unit}, {"network", info.networkName}, {"revenue", info.revenue}});
  });
}

void LocalGameAnalytics::progression(const std::string& status, const std::string& part1, const std::string& part2) {
  if (running_) sink().record({{"type", "progression"}, {"status", status}, {"parts", {part1, part2}}});
}

void LocalGameAnalytics::design(const std::string& eventId) {
  if (running_) sink().record({{"type", "design"}, {"event", eventId}});
}

void LocalGameAnalytics::advert(AdAction action, const std::string& sdkName, const std::string& placement,
                                std::optional<AdErrorKind> error) {
  if (!running_) return;
  nlohmann::json r{{"type", "ad"},
                   {"action", toString(action)},
                   {"adType", "rewarded_video"},
                   {"sdk", sdkName},
                   {"placement", placement}};
  if (error) r["error"] = toString(*error);
  sink().record(std::move(r));
}

}  // namespace glassfall
