#pragma once
// The store: three tabs (ball sets, glass colours, themes), each a page with its item grid, badges
// on the tabs while something of that kind can be bought, the coin counter that opens the coin
// shop, and Back. It always opens on the ball sets.
#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace glassfall {

class StorePanelControl : public gf::Behaviour {
 public:
  static inline gf::Ref<StorePanelControl> Instance;

  gf::Ref<gf::GameObject> HomePanel, levelCompletePanel, shopPanel;
  // Tab buttons, and the badge on each.
  gf::Ref<gf::GameObject> BallSelectButton, WineSelectButton, ThemeButton;
  gf::Ref<gf::GameObject> BallSelectBadge, WineSelectBadge, ThemeBadge;
  gf::Ref<gf::GameObject> BackButton, CoinButton;
  gf::Ref<gf::GameObject> BallSelectPanel, WineColorSelectPanel, ThemeSelecPanel;
  gf::Color SelectionButtonColor = gf::Color::fromHex("#ffd54a");

  void onEnable() override;
  void update() override;

  void UpdateButtonPanel();
  void OnBallSelectButtonPressed();
  void OnWineSelectButtonPressed();
  void OnThemeButtonPressed();
  void OnBackButtonPressed();
  void OnCoinButtonPressed();
  // After a purchase: the store's counter counts down to the new balance, the others jump to it.
  void UpdateCoinButtons();

  // The shared press, with the tab changed as soon as the button is down.
  void AnimateButtonAndDecide(gf::GameObject* GivenButton, const std::string& action);

  int selectedPanel() const { return selectedPanel_; }

 private:
  int selectedPanel_ = 1;  // 1 ball sets, 2 glass colours, 3 themes
};

}  // namespace glassfall
