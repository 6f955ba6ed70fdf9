#pragma once
// Sets up the remote configuration and its app-analytics service on its own, whatever the consent
// answer: it records the version the player first installed, reports it as a user property, and
// opens the gate of every app-analytics record. Every step continues on the main thread.
#include <functional>

#include "engine/scene/Component.h"
#include "platform/AppAnalyticsService.h"

namespace glassfall {

class RemoteConfigController : public gf::Behaviour {
 public:
  static inline gf::Ref<RemoteConfigController> Instance;
  DependencyStatus dependencyStatus = DependencyStatus::UnavailableOther;
  bool isConfigInitialized = false;

  void awake() override;
  void start() override;

  void OnLevelStartedEvent(int levelIndex);
  void OnLevelCompletedEvent(int levelIndex);
  void OnLevelFailEvent(int levelIndex);

  // Fetches with a cache expiry of one hour; `done` runs after FetchComplete handled the result.
  void FetchDataAsync(std::function<void()> done = {});
  void InitializeRemoteConfig();
  void FetchComplete();
  void LoadRemoteConfigData();

  // "Level-0007"; longer numbers are written in full.
  static std::string levelName(int levelIndex);
  // The fetch was answered and, on success, its values activated.
  bool fetchHandled() const { return fetchHandled_; }

 private:
  bool fetchHandled_ = false;
};

}  // namespace glassfall
