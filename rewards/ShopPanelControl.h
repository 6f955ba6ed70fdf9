#pragma once
// The coin shop: opened from every coin counter and whenever an item costs more than the player
// has. Its offer pays 100 coins for a rewarded advert, as often as the player likes; the coins fly
// into the counter of the screen underneath.
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"

namespace glassfall {

class ShopPanelControl : public gf::Behaviour {
 public:
  static inline gf::Ref<ShopPanelControl> Instance;

  gf::Prefab Coin;  // one flying coin
  gf::Ref<gf::GameObject> CloseButton, Coins100Button, Content;

  void onEnable() override;
  void onDisable() override;

  void OnCloseButtonPressed();
  void On100CoinsButtonPressed();
  // The advert asked for with "100Coins" has paid.
  void Give100Coins();
  void CoinShowAnimation(gf::GameObject* GivenButtonPosition, int coinAmount);
  void UpdateCoinButtons();

  // The counter the coins fly to: the store's while it is open, else the level-complete panel's
  // while that is open, else the home screen's.
  static gf::GameObject* visibleCounter();
};

}  // namespace glassfall
