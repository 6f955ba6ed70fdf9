#include "platform/AppEventsService.h"

#include "platform/AnalyticsSink.h"
#include "platform/MainThread.h"
#include "platform/SettingsFile.h"

namespace glassfall {

void LocalAppEvents::initialize(std::function<void()> onInitialized) {
  std::weak_ptr<bool> alive = lifetime_;
  MainThread::postAfter(serviceSettings().number("appEvents.initSeconds", 0.1), [this, alive, onInitialized] {
    if (alive.expired()) return;
    initialized_ = true;
    if (onInitialized) onInitialized();
  });
}

void LocalAppEvents::activateApp() {
  if (initialized_) AnalyticsSink::service("app-events").record({{"type", "activate_app"}});
}

void LocalAppEvents::logEvent(const std::string& name, float valueToSum) {
  if (initialized_)
    AnalyticsSink::service("app-events").record({{"type", "custom"}, {"name", name}, {"valueToSum", valueToSum}});
}

}  // namespace glassfall
