#include "rewards/ShopPanelControl.h"

#include <algorithm>

#include "canvas/GameCanvasControl.h"
#include "core/PrefKeys.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/ScrollRect.h"
#include "rewards/Payout.h"
#include "rewards/StorePanelControl.h"
#include "screens/complete/LevelCompletePanelControl.h"
#include "screens/home/HomePanelControl.h"
#include "services/AdvertRequest.h"

namespace glassfall {

void ShopPanelControl::onEnable() {
  Instance = this;
  if (auto* scroll = Content ? Content->getComponent<gf::ScrollRect>() : nullptr)
    scroll->setVerticalNormalizedPosition(1);
}

void ShopPanelControl::onDisable() { UpdateCoinButtons(); }

void ShopPanelControl::UpdateCoinButtons() { Payout::refreshCoinCounters(); }

void ShopPanelControl::OnCloseButtonPressed() {
  gf::Ref<ShopPanelControl> self(this);
  GameCanvasControl::AnimateButtonAndDecide(CloseButton.get(), [self] {
    if (self) self->gameObject()->setActive(false);
  });
}

void ShopPanelControl::On100CoinsButtonPressed() {
  gf::Ref<ShopPanelControl> self(this);
  GameCanvasControl::AnimateButtonAndDecide(Coins100Button.get(), [self] {
    if (self)
      AdvertRequest::ask("100Coins", self.get(), [self] {
        if (self) self->Give100Coins();
      });
  });
}

void ShopPanelControl::Give100Coins() {
  Keys::Coin.set(saturatingAdd(Keys::Coin.get(), 100));
  CoinShowAnimation(Coins100Button.get(), 6);
}

gf::GameObject* ShopPanelControl::visibleCounter() {
  HomePanelControl* home = HomePanelControl::Instance.get();
  gf::GameObject* homeCounter = home ? home->CoinButtton.get() : nullptr;
  if (StorePanelControl* store = StorePanelControl::Instance.get())
    return store->isActiveAndEnabled() ? store->CoinButton.get() : homeCounter;
  if (LevelCompletePanelControl* complete = LevelCompletePanelControl::Instance.get())
    return complete->isActiveAndEnabled() ? complete->CoinButton.get() : homeCounter;
  return homeCounter;
}

void ShopPanelControl::CoinShowAnimation(gf::GameObject* GivenButtonPosition, int coinAmount) {
  if (isActiveAndEnabled()) Payout::fanfare();
  if (!GivenButtonPosition) return;
  Payout::flyCoins(*this, Coin, GivenButtonPosition->transform(), visibleCounter(), std::min(coinAmount, 6));
}

}  // namespace glassfall
