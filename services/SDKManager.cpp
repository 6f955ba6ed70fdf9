#include "services/SDKManager.h"

#include "core/PersistentInstance.h"
#include <nlohmann/json.hpp>

#include "engine/scene/GameObject.h"
#include "platform/AnalyticsSink.h"

namespace glassfall {

void SDKManager::awake() {
  claimPersistentInstance(Instance, this);
}

// Until the consent window exists the local analytics sink counts as set up at start.
void SDKManager::start() { isAnalyticsInitialized = true; }

void SDKManager::progression(const char* status, int levelNumber) {
  if (!isAnalyticsInitialized) return;
  AnalyticsSink::service("game-analytics")
      .record({{"type", "progression"}, {"status", status}, {"parts", {"Level", std::to_string(levelNumber)}}});
}

void SDKManager::levelSratEvent(int levelNumber) { progression("start", levelNumber); }
void SDKManager::levelCompleteEvent(int levelNumber) { progression("complete", levelNumber); }
void SDKManager::levelFailedEvent(int levelNumber) { progression("fail", levelNumber); }

void SDKManager::levelSkipEvent(int levelNumber) {
  if (!isAnalyticsInitialized) return;
  AnalyticsSink::service("game-analytics")
      .record({{"type", "design"}, {"event", "Level " + std::to_string(levelNumber) + " Skipped"}});
}

}  // namespace glassfall
