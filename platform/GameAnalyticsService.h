#pragma once
// The game-analytics service: progression, design and advert events, and advert impressions taken
// from the mediation service. The local service appends each record to the "game-analytics" sink;
// before initialize() or after endSession() it records nothing, as a client library does.
#include <optional>
#include <string>

#include "engine/core/Signal.h"
#include "platform/ServiceSlot.h"

namespace glassfall {

enum class AdAction { Request, Loaded, Show, Clicked, RewardReceived, FailedShow };
enum class AdErrorKind { Undefined, NoFill, Offline, UnableToPrecache, Unknown };
const char* toString(AdAction action);
const char* toString(AdErrorKind kind);

class GameAnalyticsService {
 public:
  virtual ~GameAnalyticsService() = default;
  virtual void setVerboseLog(bool on) = 0;
  virtual void initialize() = 0;
  virtual bool initialized() const = 0;
  virtual void endSession() = 0;
  // From now on every advert impression of the mediation service is recorded.
  virtual void takeImpressionsFromMediation() = 0;
  virtual void progression(const std::string& status, const std::string& part1, const std::string& part2) = 0;
  virtual void design(const std::string& eventId) = 0;
  virtual void advert(AdAction action, const std::string& sdkName, const std::string& placement,
                      std::optional<AdErrorKind> error = std::nullopt) = 0;
};

class LocalGameAnalytics : public GameAnalyticsService {
 public:
  void setVerboseLog(bool on) override { verbose_ = on; }
  void initialize() override { running_ = true; }
  bool initialized() const override { return running_; }
  void endSession() override { running_ = false; }
  void takeImpressionsFromMediation() override;
  void progression(const std::string& status, const std::string& part1, const std::string& part2) override;
  void design(const std::string& eventId) override;
  void advert(AdAction action, const std::string& sdkName, const std::string& placement,
              std::optional<AdErrorKind> error) override;

 private:
  bool verbose_ = false, running_ = false;
  gf::Subscription impressions_;
};

using GameAnalytics = ServiceSlot<GameAnalyticsService, LocalGameAnalytics>;

}  // namespace glassfall
