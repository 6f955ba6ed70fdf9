#pragma once
// Starts the outside services and sends the progression records of the levels.
#include <string>

#include "engine/scene/Component.h"

namespace glassfall {

class SDKManager : public gf::Behaviour {
 public:
  static inline gf::Ref<SDKManager> Instance;
  bool isAnalyticsInitialized = false;

  void awake() override;
  void start() override;

  void levelSratEvent(int levelNumber);
  void levelCompleteEvent(int levelNumber);
  void levelFailedEvent(int levelNumber);
  void levelSkipEvent(int levelNumber);

 private:
  void progression(const char* status, int levelNumber);
};

}  // namespace glassfall
