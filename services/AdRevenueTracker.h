#pragma once
// Books the revenue of every advert shown, of every format: to the attribution service, and to
// app analytics as a "purchase" once the remote configuration is set up.
#include <string>

#include "platform/MediationService.h"

namespace glassfall {

class AdRevenueTracker {
 public:
  // Registers the revenue handler with the mediation service once (the start of the run does it).
  static void Initialize();
  static void OnAdRevenuePaidEvent(const std::string& adUnitId, const AdInfo& adInfo);

  static inline bool _revenueEventRegistered = false;
  static inline bool _isDebugBuild = false;
  // Forgets the registration (a new run of the game with a fresh mediation service).
  static void reset();
};

}  // namespace glassfall
