#include "platform/AppAnalyticsService.h"

#include "engine/resources/Resources.h"
#include "platform/AnalyticsSink.h"
#include "platform/DeviceInfo.h"
#include "platform/MainThread.h"
#include "platform/SettingsFile.h"

namespace glassfall {

namespace {
AnalyticsSink& sink() { return AnalyticsSink::service("app-analytics"); }
double latency() { return serviceSettings().number("appAnalytics.latencySeconds", 0.1); }

// Posts `fn` after the service's latency unless the service is gone by then.
void later(const std::shared_ptr<bool>& lifetime, std::function<void()> fn) {
  std::weak_ptr<bool> alive = lifetime;
  MainThread::postAfter(latency(), [alive, fn = std::move(fn)] {
    if (!alive.expired()) fn();
  });
}

nlohmann::json toJson(const EventValue& v) {
  return std::holds_alternative<double>(v) ? nlohmann::json(std::get<double>(v))
                                           : nlohmann::json(std::get<std::string>(v));
}

struct FetchResult {
  bool ok = false;
  nlohmann::json values;
  std::string failure;
};
}  // namespace

void LocalAppAnalytics::checkDependencies(std::function<void(DependencyStatus)> then) {
  const std::string setting = serviceSettings().string("appAnalytics.dependencyStatus", "available");
  DependencyStatus status = setting == "available" ? DependencyStatus::Available
                            : setting == "missing" ? DependencyStatus::UnavailableMissing
                                                   : DependencyStatus::UnavailableOther;
  later(lifetime_, [then, status] { then(status); });
}

void LocalAppAnalytics::setUserProperty(const std::string& name, const std::string& value) {
  sink().record({{"type", "user_property"}, {"name", name}, {"value", value}});
}

void LocalAppAnalytics::logEvent(const std::string& name, const EventParameters& parameters) {
  nlohmann::json params = nlohmann::json::array();  // a list: the order of the parameters is kept
  for (const auto& [key, value] : parameters) params.push_back({key, toJson(value)});
  sink().record({{"type", "event"}, {"name", name}, {"params", params}});
}

void LocalAppAnalytics::setDefaults(const std::map<std::string, nlohmann::json>& defaults,
                                    std::function<void(bool)> then) {
  defaults_ = defaults;
  later(lifetime_, [then] { then(true); });
}

void LocalAppAnalytics::fetch(double cacheExpirySeconds, std::function<void()> then) {
  (void)cacheExpirySeconds;  // every fetch of a run reads the file afresh
  status_ = FetchStatus::Pending;
  const bool online = DeviceInfo::internetReachable();
  const std::string file = serviceSettings().string("remoteConfig.file", "settings/remote_config.json");
  std::weak_ptr<bool> alive = lifetime_;
  MainThread::inBackground<FetchResult>(
      latency(),
      [online, file] {
        FetchResult r;
        if (!online) {
          r.failure = "no network connection";
          return r;
        }
        try {
          r.values = nlohmann::json::parse(gf::Resources::readText(file));
          r.ok = r.values.is_object();
          if (!r.ok) r.failure = file + " is not a JSON object";
        } catch (const std::exception& e) {
          r.failure = e.what();
        }
        return r;
      },
      [this, alive, then](FetchResult r) {
        if (alive.expired()) return;
        status_ = r.ok ? FetchStatus::Success : FetchStatus::Failure;
        failure_ = r.failure;
        if (r.ok) fetched_ = std::move(r.values);
        if (then) then();
      });
}

void LocalAppAnalytics::activate(std::function<void()> then) {
  if (fetched_.is_object()) active_ = fetched_;
  later(lifetime_, [then] {
    if (then) then();
  });
}

nlohmann::json LocalAppAnalytics::value(const std::string& key) const {
  if (active_.contains(key)) return active_[key];
  auto it = defaults_.find(key);
  return it == defaults_.end() ? nlohmann::json() : it->second;
}

std::pair<std::string, std::string> LocalAppAnalytics::debugModeKeys() const {
  nlohmann::json keys = serviceSettings().get("appAnalytics.debugKeys");
  if (keys.is_array() && keys.size() == 2 && keys[0].is_string() && keys[1].is_string())
    return {keys[0].get<std::string>(), keys[1].get<std::string>()};
  return {"app_analytics_debug_mode", "app_analytics_debug_events"};
}

}  // namespace glassfall
