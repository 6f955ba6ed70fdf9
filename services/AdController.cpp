#include "services/AdController.h"

#include <chrono>
#include <cmath>
#include <ctime>

#include "canvas/GameCanvasControl.h"
#include "core/AudioManager.h"
#include "core/PersistentInstance.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "platform/SettingsFile.h"
#include "services/AdvertRequest.h"
#include "services/SDKManager.h"
#include "services/consent/GDPRConsentManager.h"
#include "services/consent/UserConsentManager.h"

namespace glassfall {

namespace {
MediationService& mediation() { return MediationService::current(); }

[[maybe_unused]] std::string timeStamp() {
  std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", std::localtime(&now));
  return text;
}

void music(bool on) {
  if (AudioManager::Instance) AudioManager::Instance->BGMusicActivity(on);
}
}  // namespace

void AdController::awake() {
  if (!claimPersistentInstance(Instance, this)) return;
  AudioManager::advertShowing = [] { return AdController::advertShowing(); };
  mediationSdkKey = serviceSettings().string("mediation.sdkKey");
  rewardedAdUnitId_Google = serviceSettings().string("mediation.rewardedAdUnitId");
}

void AdController::onEnable() {
  registrations_.clear();
  if (Instance.get() != this) return;  // a duplicate, going away
  registrations_.push_back(GDPRConsentManager::OnGDPRVerified.subscribe([this](bool s) { OnGDPRVerifiedEvent(s); }));
  MediationService& m = mediation();
  registrations_.push_back(
      m.onRewardedAdLoaded.subscribe([this](std::string u, AdInfo i) { OnRewardedAdLoadedEvent(u, i); }));
  registrations_.push_back(
      m.onRewardedAdLoadFailed.subscribe([this](std::string u, AdErrorInfo e) { OnRewardedAdFailedEvent(u, e); }));
  registrations_.push_back(
      m.onRewardedAdDisplayed.subscribe([this](std::string u, AdInfo i) { OnRewardedAdDisplayedEvent(u, i); }));
  registrations_.push_back(m.onRewardedAdFailedToDisplay.subscribe(
      [this](std::string u, AdErrorInfo e, AdInfo i) { OnRewardedAdFailedToDisplayEvent(u, e, i); }));
  registrations_.push_back(
      m.onRewardedAdClicked.subscribe([this](std::string u, AdInfo i) { OnRewardedAdClickedEvent(u, i); }));
  registrations_.push_back(
      m.onRewardedAdHidden.subscribe([this](std::string u, AdInfo i) { OnRewardedAdHiddenEvent(u, i); }));
  registrations_.push_back(m.onRewardedAdReceivedReward.subscribe(
      [this](std::string u, AdReward r, AdInfo i) { OnRewardedAdReceivedRewardEvent(u, r, i); }));
  registrations_.push_back(
      m.onRewardedAdRevenuePaid.subscribe([this](std::string u, AdInfo i) { OnRewardedAdRevenuePaidEvent(u, i); }));
}

void AdController::onDisable() { registrations_.clear(); }  // exactly what onEnable registered

void AdController::OnGDPRVerifiedEvent(bool) { InitMediation(); }

void AdController::InitMediation() {
  rewardedAdUnitId = rewardedAdUnitId_Google;
  mediation().setHasUserConsent(UserConsentManager::Instance().HasUserConsent());
  mediation().setIsAgeRestrictedUser(false);
  mediation().setSdkKey(mediationSdkKey);
  gf::Ref<AdController> self(this);
  mediation().initializeSdk([self] {
    if (self)
      self->invoke("LoadAds", 0.1f, [self] {
        if (self) self->LoadAds();
      });
  });
}

void AdController::LoadAds() {
  LoadRewardedVideo();
  isMediationInitialized = true;
}

void AdController::LoadRewardedVideo() {
  mediation().loadRewardedAd(rewardedAdUnitId);
  report(AdAction::Request);
}

bool AdController::isRewardedAvailable() const {
  return !rewardedAdUnitId.empty() && mediation().isRewardedAdReady(rewardedAdUnitId);
}

void AdController::ShowRewardedVideo() {
  if (!isRewardedAvailable()) return;
  freeze();
  mediation().showRewardedAd(rewardedAdUnitId);
}

bool AdController::RequestRewardedVideo(const std::string& rewardWord, const gf::Object* owner,
                                        std::function<void()> grant) {
  AdController* ads = Instance.get();
  if (!ads || !ads->isRewardedAvailable()) {
    AdvertRequest::sayNoInternet();
    return false;
  }
  RewardType = rewardWord;
  grant_ = {owner ? owner->lifeToken() : nullptr, std::move(grant)};
  ads->ShowRewardedVideo();
  return true;
}

void AdController::InitAudioSounds() { music(true); }

AdErrorKind AdController::GetLatestAdError(int errorCode) {
  switch (errorCode) {
    case AdErrorCode::Unspecified: return AdErrorKind::Undefined;
    case AdErrorCode::NoFill: return AdErrorKind::NoFill;
    case AdErrorCode::NoNetwork: return AdErrorKind::Offline;
    case AdErrorCode::FailedToLoad: return AdErrorKind::UnableToPrecache;
    default: return AdErrorKind::Unknown;
  }
}

float AdController::retryDelay(int attempt) { return static_cast<float>(std::pow(2.0, std::min(6, attempt))); }

// The game stands still under the advert; what it was before comes back afterwards (1 in play, 0
// behind a pause panel), so an advert never unpauses a paused game.
void AdController::freeze() {
  if (!showingAds) timeScaleBefore_ = gf::Engine::get().time().timeScale;
  showingAds = true;
  gf::Engine::get().time().timeScale = 0;
  music(false);
}

void AdController::unfreeze() {
  if (!showingAds) return;
  showingAds = false;
  gf::Engine::get().time().timeScale = timeScaleBefore_;
  music(true);
}

void AdController::OnRewardedAdLoadedEvent(const std::string&, const AdInfo&) {
  _rewardedRetryAttempt = 0;
  GF_LOG("%s OnRewardedAdLoadedEvent :: Retry Attempt = %d", timeStamp().c_str(), _rewardedRetryAttempt);
  report(AdAction::Loaded);
}

void AdController::OnRewardedAdFailedEvent(const std::string&, const AdErrorInfo& errorInfo) {
  unfreeze();  // a failed load ends a showing advert's freeze; it leaves a paused game paused
  gf::Ref<AdController> self(this);
  invoke("InitAudioSounds", 1.0f, [self] {
    if (self) self->InitAudioSounds();
  });
  _rewardedRetryAttempt += 1;
  const float delay = retryDelay(_rewardedRetryAttempt);
  GF_LOG("%s OnRewardedAdFailedEvent delay %.0f :: Retry Attempt = %d", timeStamp().c_str(), delay,
         _rewardedRetryAttempt);
  invoke("LoadRewardedVideo", delay, [self] {
    if (self) self->LoadRewardedVideo();
  });
  report(AdAction::FailedShow, GetLatestAdError(errorInfo.code));
}

void AdController::OnRewardedAdDisplayedEvent(const std::string&, const AdInfo&) { report(AdAction::Show); }
void AdController::OnRewardedAdClickedEvent(const std::string&, const AdInfo&) { report(AdAction::Clicked); }

void AdController::OnRewardedAdFailedToDisplayEvent(const std::string&, const AdErrorInfo& errorInfo, const AdInfo&) {
  unfreeze();
  LoadRewardedVideo();
  report(AdAction::FailedShow, GetLatestAdError(errorInfo.code));
}

void AdController::OnRewardedAdHiddenEvent(const std::string&, const AdInfo&) {
  unfreeze();
  gf::Ref<AdController> self(this);
  invoke("InitAudioSounds", 1.0f, [self] {
    if (self) self->InitAudioSounds();
  });
  LoadRewardedVideo();
}

void AdController::OnRewardedAdReceivedRewardEvent(const std::string&, const AdReward&, const AdInfo&) {
  grantReward();
  report(AdAction::RewardReceived);
}

void AdController::OnRewardedAdRevenuePaidEvent(const std::string&, const AdInfo&) {}  // AdRevenueTracker books it

void AdController::forgetRequest() {
  RewardType.clear();
  grant_ = {};
}

void AdController::grantReward() {
  Grant grant = std::move(grant_);  // one payment per request, even if the grant asks again
  grant_ = {};
  if (!grant.fn || (grant.owner && !grant.owner->object)) return;
  grant.fn();
}

void AdController::report(AdAction action, std::optional<AdErrorKind> error) const {
  if (!SDKManager::Instance || !SDKManager::Instance->isAnalyticsInitialized) return;
  GameAnalytics::current().advert(action, mediation().sdkName(), rewardedAdUnitId, error);
}

}  // namespace glassfall
