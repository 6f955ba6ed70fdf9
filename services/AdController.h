#pragma once
// The rewarded-advert controller. Until the advert service is set up no advert is ever ready, so
// every request shows the "No Internet" message, as the game does before its advert service runs.
#include <string>

#include "engine/scene/Component.h"

namespace glassfall {

class AdController : public gf::Behaviour {
 public:
  static inline gf::Ref<AdController> Instance;
  static inline std::string RewardType;

  void awake() override;
  bool IsRewardedVideoAvailable() const { return false; }
  // Shows the ready advert; with none ready (always, until the advert service runs) nothing.
  void ShowRewardedVideo() {}
  // True while a full-screen advert is on screen: effects are silent and time stands still.
  static bool advertShowing() { return showing_; }

 private:
  static inline bool showing_ = false;
};

}  // namespace glassfall
