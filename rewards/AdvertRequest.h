#pragma once
// The one way a screen asks for a rewarded advert: when none is ready the "No Internet" message
// opens and nothing else happens; otherwise the reward word is written for the advert controller,
// which shows the advert and, once it has paid, calls the grant method of the screen that asked.
#include <string>

namespace glassfall {

class AdvertRequest {
 public:
  static constexpr const char* kNoInternetTitle = "No Internet";
  static constexpr const char* kNoInternetMessage =
      "We're having trouble connecting to the internet. Please try again later.";

  // True when the advert was asked for.
  static bool ask(const std::string& rewardWord);
  // The "No Internet" message box, for offers that need the network for other reasons.
  static void sayNoInternet();
};

}  // namespace glassfall
