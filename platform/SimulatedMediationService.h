#pragma once
// The local advert network. Its behaviour is the "mediation" table of the service settings
// (assets/settings/services.json, each entry overridable as GLASSFALL_SERVICE_MEDIATION_<NAME>):
//   fillShare          share of loads that get an advert (0..1)
//   unfilledErrors     weights of the error codes an unfilled load reports ({"204": 3, "-5001": 1})
//   showFailureShare   share of shows that fail (error code showErrorCode)
//   initSeconds, loadSeconds   latencies, unscaled
//   advertSeconds      how long an advert runs before it pays
//   revenuePerImpression, networks, countryCode, seed
// Without a network (--offline) every load fails with the no-network code. Callbacks arrive on the
// main thread after the latency; the advert is drawn by the game through AdvertPresenter.
#include <map>
#include <random>
#include <set>

#include "platform/MediationService.h"

namespace glassfall {

class SimulatedMediationService : public MediationService {
 public:
  SimulatedMediationService();

  std::string sdkName() const override;
  void setHasUserConsent(bool consent) override { hasUserConsent_ = consent; }
  void setIsAgeRestrictedUser(bool restricted) override { ageRestricted_ = restricted; }
  void setSdkKey(const std::string& key) override { sdkKey_ = key; }
  void initializeSdk(std::function<void()> onInitialized) override;
  bool isInitialized() const override { return initialized_; }
  void loadRewardedAd(const std::string& adUnitId) override;
  bool isRewardedAdReady(const std::string& adUnitId) const override;
  void showRewardedAd(const std::string& adUnitId) override;
  std::string countryCode() const override;

  bool hasUserConsent() const { return hasUserConsent_; }
  bool ageRestricted() const { return ageRestricted_; }
  bool showing() const { return showing_; }
  int loadRequests() const { return loadRequests_; }
  // An SDK key is 86 letters, digits, "-" or "_"; an advert unit 16 lower-case hex digits.
  static bool validSdkKey(const std::string& key);
  static bool validAdUnit(const std::string& unit);

 private:
  void finishLoad(const std::string& unit);
  int drawErrorCode();
  AdInfo drawAdvert(const std::string& unit);

  bool hasUserConsent_ = false, ageRestricted_ = false, initialized_ = false, showing_ = false;
  std::string sdkKey_;
  std::map<std::string, AdInfo> ready_;
  std::set<std::string> loading_;
  int loadRequests_ = 0;
  std::mt19937 random_;
  std::shared_ptr<bool> lifetime_ = std::make_shared<bool>(true);  // posted callbacks die with the service
};

}  // namespace glassfall
