#pragma once
// The attribution service with its advert-revenue module: a request-response listener,
// initialisation with the developer key and application identifier, debug switches, start, and
// advert revenue records. The local service records to the "attribution" sink; each record it
// "sends" answers the listener with a status code (200, or 0 without a network).
#include <functional>
#include <map>
#include <string>

#include "platform/ServiceSlot.h"

namespace glassfall {

struct AdRevenueRecord {
  std::string networkName;
  std::string mediationPlatform;
  double revenue = 0;
  std::string currency;
  std::map<std::string, std::string> extra;
};

class AttributionService {
 public:
  virtual ~AttributionService() = default;
  virtual void setRequestListener(std::function<void(int statusCode)> listener) = 0;
  virtual void initialize(const std::string& devKey, const std::string& appId) = 0;
  virtual void setDebugLog(bool on) = 0;
  virtual void startAdRevenue() = 0;
  virtual void setAdRevenueDebugLog(bool on) = 0;
  virtual void start() = 0;
  virtual bool started() const = 0;
  virtual void logAdRevenue(const AdRevenueRecord& record) = 0;
};

class LocalAttribution : public AttributionService {
 public:
  void setRequestListener(std::function<void(int)> listener) override { listener_ = std::move(listener); }
  void initialize(const std::string& devKey, const std::string& appId) override;
  void setDebugLog(bool on) override { debug_ = on; }
  void startAdRevenue() override { adRevenue_ = true; }
  void setAdRevenueDebugLog(bool on) override { adRevenueDebug_ = on; }
  void start() override;
  bool started() const override { return started_; }
  void logAdRevenue(const AdRevenueRecord& record) override;

 private:
  void answer();
  std::function<void(int)> listener_;
  std::string devKey_, appId_;
  bool debug_ = false, adRevenue_ = false, adRevenueDebug_ = false, started_ = false;
  std::shared_ptr<bool> lifetime_ = std::make_shared<bool>(true);
};

using Attribution = ServiceSlot<AttributionService, LocalAttribution>;

}  // namespace glassfall
