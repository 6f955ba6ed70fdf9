#pragma once
// The home screen: Play (continue at the stored current level), level selection, settings, the
// store and the coin shop, a coin counter, the decorative glass and a badge that drops in once per
// run. While the 18-hour bonus spin is pending every home button is locked.
#include <functional>
#include <string>

#include "engine/scene/Component.h"

namespace glassfall {

class HomePanelControl : public gf::Behaviour {
 public:
  static inline gf::Ref<HomePanelControl> Instance;

  gf::Ref<gf::GameObject> PlayButton, StoreButton, LevelSelectButton, SettingsButton, CoinButtton;
  gf::Ref<gf::GameObject> StorePanel, SettingPanel, shopPanel;
  bool HomeButtonsLocked = false;
  gf::Ref<gf::GameObject> Coin;
  gf::Ref<gf::GameObject> SpecialBadge;
  gf::Ref<gf::GameObject> StoreBadge;  // on the store button while something can be bought
  bool SpecialBadgeAnimationPlayed = false;
  gf::Ref<gf::GameObject> FortuneWheelPanel;
  // Tells the wheel (a reward screen, above this one) that its first spin from here is paid by an
  // advert; the scene builder wires it.
  std::function<void()> wheelAdvertFirst;

  // Buttons of the offers that come with their own panels: the wheel and the free-coins video.
  gf::Ref<gf::GameObject> WheelButton, FreeCoinsButton;

  void onEnable() override;
  void update() override;

  void OnPlayButtonPressed();
  void OnStoreButtonPressed();
  void OnLevelSelectButtonPressed();
  void OnSettingsButtonPressed();
  void OnCoinButttonPressed();
  // The advertising service offers no debugging screen here.
  void OnDebugButtonPressed() {}
  void OnWheelButtonPressed();
  void OnFreeCoinsButtonPressed();

  // The common press, ignored outright while the buttons are locked; then acts on `action`.
  void AnimateButtonAndDecide(gf::GameObject* button, const std::string& action);
  void Decide(const std::string& action);
};

}  // namespace glassfall
