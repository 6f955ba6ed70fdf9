#pragma once
// Starts the attribution service once per run, whatever the consent answer, and hands it the
// revenue of every advert shown.
#include <map>
#include <string>

#include "engine/scene/Component.h"
#include "platform/MediationService.h"

namespace glassfall {

class AttributionReporter : public gf::Behaviour {
 public:
  static inline gf::Ref<AttributionReporter> Instance;
  std::string devKey;  // from the service settings when the reporter is made
  std::string appID;
  bool HasInitialized = false;
  bool isDebugMode = false;  // a debug build

  void awake() override;
  void Initialize();

  static void OnAdRevenuePaidEvent(const std::string& adUnitId, const AdInfo& adInfo);
  static void SendAdRevenue(std::map<std::string, std::string> data);
};

}  // namespace glassfall
