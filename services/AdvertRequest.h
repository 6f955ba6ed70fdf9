#pragma once
// The one way a screen asks for a rewarded advert: when none is ready the "No Internet" message
// opens and nothing else happens; otherwise the advert controller shows the advert and, once it
// has paid, calls the grant the requester handed over. The grant belongs to its owner: an owner
// destroyed before the advert pays takes its grant with it, as the scheduler drops the call of
// an owner that died.
//   AdvertRequest::ask("SpinAgain", this, [self = gf::Ref<Self>(this)] { if (self) self->GiveAnotherSpin(); });
#include <functional>
#include <string>

#include "engine/core/Object.h"

namespace glassfall {

class AdvertRequest {
 public:
  static constexpr const char* kNoInternetTitle = "No Internet";
  static constexpr const char* kNoInternetMessage =
      "We're having trouble connecting to the internet. Please try again later.";

  // True when the advert was asked for. A null owner: the grant is called whoever is alive.
  static bool ask(const std::string& rewardWord, const gf::Object* owner, std::function<void()> grant);
  // The "No Internet" message box, for offers that need the network for other reasons.
  static void sayNoInternet();
};

}  // namespace glassfall
