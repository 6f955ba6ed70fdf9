#pragma once
// The app-analytics service and the remote configuration service that comes with it: a dependency
// check, a user property, events with named parameters, and the configuration's defaults, fetch
// and activation. Every asynchronous answer continues on the main thread.
//
// The local service records to the "app-analytics" sink; its configuration is the settings file
// assets/settings/remote_config.json, read on a background thread when fetched. Without a network
// (--offline) the fetch fails.
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <variant>
#include <vector>

#include "platform/ServiceSlot.h"

namespace glassfall {

enum class DependencyStatus {
  Available,
  UnavailableDisabled,
  UnavailableInvalid,
  UnavailableMissing,
  UnavailableOther
};
enum class FetchStatus { Success, Failure, Pending };

using EventValue = std::variant<std::string, double>;
using EventParameters = std::vector<std::pair<std::string, EventValue>>;

// The service's predefined event and parameter names.
namespace AppAnalyticsNames {
inline constexpr const char* LevelStart = "level_start";
inline constexpr const char* LevelEnd = "level_end";
inline constexpr const char* LevelName = "level_name";
inline constexpr const char* Success = "success";
}  // namespace AppAnalyticsNames

class AppAnalyticsService {
 public:
  virtual ~AppAnalyticsService() = default;
  virtual void checkDependencies(std::function<void(DependencyStatus)> then) = 0;
  virtual void setUserProperty(const std::string& name, const std::string& value) = 0;
  virtual void logEvent(const std::string& name, const EventParameters& parameters = {}) = 0;

  // Remote configuration.
  virtual void setDefaults(const std::map<std::string, nlohmann::json>& defaults,
                           std::function<void(bool ok)> then) = 0;
  virtual void fetch(double cacheExpirySeconds, std::function<void()> then) = 0;
  virtual FetchStatus lastFetchStatus() const = 0;
  virtual std::string lastFetchFailureReason() const = 0;
  virtual void activate(std::function<void()> then) = 0;
  virtual nlohmann::json value(const std::string& key) const = 0;
  // The two keys the service reads to switch its debug mode on.
  virtual std::pair<std::string, std::string> debugModeKeys() const = 0;
};

class LocalAppAnalytics : public AppAnalyticsService {
 public:
  void checkDependencies(std::function<void(DependencyStatus)> then) override;
  void setUserProperty(const std::string& name, const std::string& value) override;
  void logEvent(const std::string& name, const EventParameters& parameters) override;
  void setDefaults(const std::map<std::string, nlohmann::json>& defaults, std::function<void(bool ok)> then) override;
  void fetch(double cacheExpirySeconds, std::function<void()> then) override;
  FetchStatus lastFetchStatus() const override { return status_; }
  std::string lastFetchFailureReason() const override { return failure_; }
  void activate(std::function<void()> then) override;
  nlohmann::json value(const std::string& key) const override;
  std::pair<std::string, std::string> debugModeKeys() const override;

 private:
  std::map<std::string, nlohmann::json> defaults_;
  nlohmann::json fetched_, active_ = nlohmann::json::object();
  FetchStatus status_ = FetchStatus::Pending;
  std::string failure_;
  std::shared_ptr<bool> lifetime_ = std::make_shared<bool>(true);
};

using AppAnalytics = ServiceSlot<AppAnalyticsService, LocalAppAnalytics>;

}  // namespace glassfall
