#pragma once
// The social network's app-events service: initialisation with a completion callback, the
// application's activation and custom events with a value to sum. The local service records to
// the "app-events" sink once it is initialised.
#include <functional>
#include <string>

#include "platform/ServiceSlot.h"

namespace glassfall {

class AppEventsService {
 public:
  virtual ~AppEventsService() = default;
  virtual bool isInitialized() const = 0;
  virtual void initialize(std::function<void()> onInitialized) = 0;
  virtual void activateApp() = 0;
  virtual void logEvent(const std::string& name, float valueToSum) = 0;
};

class LocalAppEvents : public AppEventsService {
 public:
  bool isInitialized() const override { return initialized_; }
  void initialize(std::function<void()> onInitialized) override;
  void activateApp() override;
  void logEvent(const std::string& name, float valueToSum) override;

 private:
  bool initialized_ = false;
  std::shared_ptr<bool> lifetime_ = std::make_shared<bool>(true);
};

using AppEvents = ServiceSlot<AppEventsService, LocalAppEvents>;

}  // namespace glassfall
