#pragma once
// The advertising mediation service: consent and age flags, SDK key, initialisation, rewarded
// adverts (load, readiness, show) and their callbacks, revenue callbacks per advert format, and
// the service's country code. Every callback arrives on the main thread. The game holds one
// service for the run; install() swaps it (tests, another network).
#include <memory>
#include <string>

#include "engine/core/Signal.h"

namespace glassfall {

struct AdInfo {
  std::string adUnitIdentifier;
  std::string networkName;
  double revenue = 0;  // US dollars for this impression
};

struct AdErrorInfo {
  int code = -1;
  std::string message;
};

struct AdReward {
  std::string label;
  int amount = 0;
};

enum class AdFormat { Interstitial, Banner, Rewarded, CrossPromotion, MediumRectangle, RewardedInterstitial };
inline constexpr AdFormat kAllAdFormats[] = {AdFormat::Interstitial,    AdFormat::Banner,
                                             AdFormat::Rewarded,        AdFormat::CrossPromotion,
                                             AdFormat::MediumRectangle, AdFormat::RewardedInterstitial};

// Error codes the game tells apart.
namespace AdErrorCode {
inline constexpr int Unspecified = -1;
inline constexpr int NoFill = 204;
inline constexpr int NoNetwork = -1009;
inline constexpr int FailedToLoad = -5001;
}  // namespace AdErrorCode

class MediationService {
 public:
  virtual ~MediationService() = default;

  // The word analytics records carry as the advertising SDK's name.
  virtual std::string sdkName() const = 0;
  virtual void setHasUserConsent(bool consent) = 0;
  virtual void setIsAgeRestrictedUser(bool restricted) = 0;
  virtual void setSdkKey(const std::string& key) = 0;
  virtual void initializeSdk(std::function<void()> onInitialized) = 0;
  virtual bool isInitialized() const = 0;
  virtual void loadRewardedAd(const std::string& adUnitId) = 0;
  virtual bool isRewardedAdReady(const std::string& adUnitId) const = 0;
  virtual void showRewardedAd(const std::string& adUnitId) = 0;
  virtual std::string countryCode() const = 0;

  // Rewarded callbacks, each with the advert unit first.
  gf::Signal<std::string, AdInfo> onRewardedAdLoaded;
  gf::Signal<std::string, AdErrorInfo> onRewardedAdLoadFailed;
  gf::Signal<std::string, AdInfo> onRewardedAdDisplayed;
  gf::Signal<std::string, AdErrorInfo, AdInfo> onRewardedAdFailedToDisplay;
  gf::Signal<std::string, AdInfo> onRewardedAdClicked;
  gf::Signal<std::string, AdInfo> onRewardedAdHidden;
  gf::Signal<std::string, AdReward, AdInfo> onRewardedAdReceivedReward;
  gf::Signal<std::string, AdInfo> onRewardedAdRevenuePaid;
  // Revenue per format (the rewarded one is onRewardedAdRevenuePaid).
  gf::Signal<std::string, AdInfo>& onAdRevenuePaid(AdFormat format);

  static MediationService& current();
  // Null installs a fresh simulated network.
  static void install(std::unique_ptr<MediationService> service);

 private:
  gf::Signal<std::string, AdInfo> otherFormatsRevenue_[6];
};

}  // namespace glassfall
