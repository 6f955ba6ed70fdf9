#pragma once
// Puts a full-screen advert on the screen for the simulated network. The game draws it (a house
// advert for its own themes and ball sets); the network only says what to show and for how long,
// and hears back when the player tapped it, earned the reward or closed it.
#include <functional>
#include <string>

#include "platform/MediationService.h"

namespace glassfall {

struct AdvertShowing {
  AdInfo info;
  double seconds = 5;             // unscaled seconds until the reward is earned
  std::function<void()> clicked;  // the advert itself was tapped
  std::function<void()> earned;   // watched to the end (the advert is still on screen)
  std::function<void()> closed;   // gone, earned or not
};

class AdvertPresenter {
 public:
  // The game's presenter; returns false when nothing can be shown (no screen to draw on).
  using Present = std::function<bool(AdvertShowing)>;
  static void install(Present present);
  static bool present(AdvertShowing showing);
  static bool installed();
};

}  // namespace glassfall
