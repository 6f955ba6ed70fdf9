#pragma once
// The rewarded-advert controller: it sets the mediation service up once consent is settled, keeps
// one rewarded advert loaded (failed loads are retried after 2, 4, 8 ... 64 seconds of game time),
// shows it on request with the game frozen and its music paused, and once it has paid calls the
// grant its requester handed over, unless that requester has been destroyed meanwhile.
//
// Requesting screens follow one protocol, which RequestRewardedVideo runs for them:
//   if (!ads->isRewardedAvailable()) { "No Internet" message; stop }
//   AdController::RewardType = "SkipLevel"; keep the grant; ads->ShowRewardedVideo();
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "platform/GameAnalyticsService.h"
#include "platform/MediationService.h"

namespace glassfall {

class AdController : public gf::Behaviour {
 public:
  static inline gf::Ref<AdController> Instance;
  // Reward word of the advert being shown: written by the requester just before it asks.
  static inline std::string RewardType;
  // Forgets the reward word and the grant of the last request (a new run starts clean).
  static void forgetRequest();

  bool showingAds = false;
  std::string mediationSdkKey;          // from the service settings when the controller is made
  std::string rewardedAdUnitId_Google;  // likewise
  int _rewardedRetryAttempt = 0;
  std::string rewardedAdUnitId;  // empty until InitMediation
  bool isMediationInitialized = false;

  void awake() override;
  void onEnable() override;
  void onDisable() override;

  void OnGDPRVerifiedEvent(bool status);
  void InitMediation();
  void LoadAds();
  void LoadRewardedVideo();
  bool isRewardedAvailable() const;
  bool IsRewardedVideoAvailable() const { return isRewardedAvailable(); }
  void ShowRewardedVideo();
  void InitAudioSounds();
  static AdErrorKind GetLatestAdError(int errorCode);
  // Seconds before the next load after `attempt` consecutive failures: 2^min(6, attempt).
  static float retryDelay(int attempt);

  // The whole request protocol: true when the advert was asked to show; otherwise the "No Internet"
  // message is up and nothing else changed. `grant` runs once when the advert pays, unless `owner`
  // (when not null) has been destroyed by then.
  static bool RequestRewardedVideo(const std::string& rewardWord, const gf::Object* owner, std::function<void()> grant);

  void OnRewardedAdLoadedEvent(const std::string& adUnitId, const AdInfo& adInfo);
  void OnRewardedAdFailedEvent(const std::string& adUnitId, const AdErrorInfo& errorInfo);
  void OnRewardedAdDisplayedEvent(const std::string& adUnitId, const AdInfo& adInfo);
  void OnRewardedAdFailedToDisplayEvent(const std::string& adUnitId, const AdErrorInfo& errorInfo,
                                        const AdInfo& adInfo);
  void OnRewardedAdClickedEvent(const std::string& adUnitId, const AdInfo& adInfo);
  void OnRewardedAdHiddenEvent(const std::string& adUnitId, const AdInfo& adInfo);
  void OnRewardedAdReceivedRewardEvent(const std::string& adUnitId, const AdReward& reward, const AdInfo& adInfo);
  void OnRewardedAdRevenuePaidEvent(const std::string& adUnitId, const AdInfo& adInfo);

  // True while a full-screen advert is on screen: effects are silent and time stands still.
  static bool advertShowing() { return Instance && Instance->showingAds; }

 private:
  void freeze();
  void unfreeze();
  void report(AdAction action, std::optional<AdErrorKind> error = std::nullopt) const;
  // Runs the grant of the last request once, if its owner still lives.
  static void grantReward();

  struct Grant {
    std::shared_ptr<gf::LifeToken> owner;  // null: no owner to outlive
    std::function<void()> fn;
  };
  static inline Grant grant_;

  std::vector<gf::Subscription> registrations_;
  float timeScaleBefore_ = 1;
};

}  // namespace glassfall
