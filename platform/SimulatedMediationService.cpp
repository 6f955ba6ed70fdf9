#include "platform/SimulatedMediationService.h"

#include <algorithm>
#include <cctype>

#include "platform/AdvertPresenter.h"
#include "platform/DeviceInfo.h"
#include "platform/MainThread.h"
#include "platform/SettingsFile.h"

namespace glassfall {

namespace {
SettingsFile& settings() { return serviceSettings(); }
double setting(const char* name, double fallback) {
  return settings().number(std::string("mediation.") + name, fallback);
}
}  // namespace

SimulatedMediationService::SimulatedMediationService() : random_(static_cast<unsigned>(setting("seed", 1))) {}

std::string SimulatedMediationService::sdkName() const {
  return settings().string("mediation.sdkName", "local-network");
}
std::string SimulatedMediationService::countryCode() const { return settings().string("mediation.countryCode", "US"); }

bool SimulatedMediationService::validSdkKey(const std::string& key) {
  return key.size() == 86 &&
         std::all_of(key.begin(), key.end(), [](unsigned char c) { return std::isalnum(c) || c == '-' || c == '_'; });
}

bool SimulatedMediationService::validAdUnit(const std::string& unit) {
  return unit.size() == 16 && std::all_of(unit.begin(), unit.end(),
                                          [](unsigned char c) { return std::isdigit(c) || (c >= 'a' && c <= 'f'); });
}

void SimulatedMediationService::initializeSdk(std::function<void()> onInitialized) {
  std::weak_ptr<bool> alive = lifetime_;
  MainThread::postAfter(setting("initSeconds", 0.3), [this, alive, onInitialized] {
    if (alive.expired()) return;
    initialized_ = true;
    if (onInitialized) onInitialized();
  });
}

void SimulatedMediationService::loadRewardedAd(const std::string& adUnitId) {
  ++loadRequests_;
  if (loading_.count(adUnitId) || ready_.count(adUnitId)) return;  // one advert per unit at a time
  loading_.insert(adUnitId);
  std::weak_ptr<bool> alive = lifetime_;
  MainThread::postAfter(setting("loadSeconds", 0.8), [this, alive, adUnitId] {
    if (!alive.expired()) finishLoad(adUnitId);
  });
}

void SimulatedMediationService::finishLoad(const std::string& unit) {
  loading_.erase(unit);
  AdErrorInfo error;
  if (!initialized_ || !validSdkKey(sdkKey_) || !validAdUnit(unit)) {
    error = {AdErrorCode::Unspecified, "the network is not set up for this advert unit"};
  } else if (!DeviceInfo::internetReachable()) {
    error = {AdErrorCode::NoNetwork, "no network connection"};
  } else if (std::uniform_real_distribution<double>(0, 1)(random_) < setting("fillShare", 1.0)) {
    AdInfo info = drawAdvert(unit);
    ready_[unit] = info;
    onRewardedAdLoaded.emit(unit, info);
    return;
  } else {
    error = {drawErrorCode(), "no advert to show"};
  }
  onRewardedAdLoadFailed.emit(unit, error);
}

int SimulatedMediationService::drawErrorCode() {
  nlohmann::json weights = settings().get("mediation.unfilledErrors");
  std::vector<int> codes;
  std::vector<double> w;
  if (weights.is_object())
    for (auto& [code, weight] : weights.items())
      if (weight.is_number() && weight.get<double>() > 0) {
        try {
          codes.push_back(std::stoi(code));
          w.push_back(weight.get<double>());
        } catch (const std::exception&) {
          // a key that is not a number is no error code: skipped
        }
      }
  if (codes.empty()) return AdErrorCode::NoFill;
  std::discrete_distribution<size_t> pick(w.begin(), w.end());
  return codes[pick(random_)];
}

AdInfo SimulatedMediationService::drawAdvert(const std::string& unit) {
  AdInfo info;
  info.adUnitIdentifier = unit;
  info.revenue = setting("revenuePerImpression", 0.01);
  nlohmann::json networks = settings().get("mediation.networks");
  std::vector<std::string> names;
  if (networks.is_array())
    for (auto& n : networks)
      if (n.is_string()) names.push_back(n.get<std::string>());
  info.networkName = names.empty() ? sdkName()
                                   : names[std::uniform_int_distribution<size_t>(0, names.size() - 1)(random_)];
  return info;
}

bool SimulatedMediationService::isRewardedAdReady(const std::string& adUnitId) const {
  return !showing_ && ready_.count(adUnitId) > 0;
}

void SimulatedMediationService::showRewardedAd(const std::string& adUnitId) {
  auto it = ready_.find(adUnitId);
  if (showing_ || it == ready_.end()) return;
  AdInfo info = it->second;
  ready_.erase(it);  // an advert is shown once
  std::weak_ptr<bool> alive = lifetime_;
  auto failed = [this, alive, adUnitId, info](int code) {
    MainThread::post([this, alive, adUnitId, info, code] {
      if (!alive.expired()) onRewardedAdFailedToDisplay.emit(adUnitId, {code, "the advert could not be shown"}, info);
    });
  };
  const int showErrorCode = static_cast<int>(setting("showErrorCode", AdErrorCode::Unspecified));
  if (std::uniform_real_distribution<double>(0, 1)(random_) < setting("showFailureShare", 0.0))
    return failed(showErrorCode);

  AdvertShowing showing;
  showing.info = info;
  showing.seconds = setting("advertSeconds", 5);
  showing.clicked = [this, alive, adUnitId, info] {
    if (!alive.expired()) onRewardedAdClicked.emit(adUnitId, info);
  };
  showing.earned = [this, alive, adUnitId, info] {
    if (!alive.expired()) onRewardedAdReceivedReward.emit(adUnitId, {"reward", 1}, info);
  };
  showing.closed = [this, alive, adUnitId, info] {
    if (alive.expired()) return;
    showing_ = false;
    onRewardedAdHidden.emit(adUnitId, info);
  };
  showing_ = true;
  if (!AdvertPresenter::present(std::move(showing))) {
    showing_ = false;
    return failed(showErrorCode);
  }
  onRewardedAdDisplayed.emit(adUnitId, info);
  onRewardedAdRevenuePaid.emit(adUnitId, info);  // the impression is paid when it shows
}

}  // namespace glassfall
