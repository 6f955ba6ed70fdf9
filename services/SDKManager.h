#pragma once
// Brings the outside services up with consent first: it starts the consent flow, and its outcome
// starts game analytics and the app-events service (the advert controller and the attribution
// reporter hear the same outcome). It owns the game-analytics gate and sends the progression
// records of the levels.
#include <string>

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace glassfall {

class SDKManager : public gf::Behaviour {
 public:
  static inline gf::Ref<SDKManager> Instance;
  // Consent was given and game analytics is set up: the gate of every game-analytics record.
  bool isAnalyticsInitialized = false;

  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void start() override;

  void OnGDPRVerifiedEvent(bool status);
  void InitSDK(bool consentStatus);
  void InitializeAppEventsService();
  void InitCallback();
  void OnLevelSDKDetails();

  void levelSratEvent(int levelNumber);
  void levelCompleteEvent(int levelNumber);
  void levelFailedEvent(int levelNumber);
  void levelSkipEvent(int levelNumber);

 private:
  void progression(const char* status, int levelNumber);
  gf::Subscription consent_;
};

}  // namespace glassfall
