#include "rewards/BallSelectButtonControl.h"

#include "canvas/GameCanvasControl.h"
#include "core/AudioManager.h"
#include "core/PrefKeys.h"
#include "core/ThemeManager.h"
#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/DeviceInfo.h"
#include "platform/LinkOpener.h"
#include "rewards/GenerateBallSetButtons.h"
#include "rewards/ItemRules.h"
#include "services/AdvertRequest.h"
#include "services/popup/LinkSettings.h"

namespace glassfall {

namespace {
void show(const gf::Ref<gf::GameObject>& go, bool on) {
  if (go) go->setActive(on);
}
}  // namespace

void BallSelectButtonControl::onEnable() { UpdateBallSelectButton(); }

void BallSelectButtonControl::update() {
  if (!SpecialBallSet || !BallsPanel) return;
  float turn = gf::Engine::get().time().deltaTime * -50;
  for (gf::GameObject* ball : BallsPanel->childObjects()) ball->transform().rotate(turn);
}

void BallSelectButtonControl::UpdateBallSelectButton() {
  const int n = BallSetNumber;
  if (BallsPanel) {
    int k = 0;
    for (gf::GameObject* ball : BallsPanel->childObjects())
      if (auto* image = ball->getComponent<gf::Image>()) image->sprite = ThemeManager::ballSpriteName(n, k++);
  }
  ItemKind kind = ItemRules::ballSets();
  ItemState state = ItemRules::state(kind, n);
  ItemRules::draw({CoinImage.get(), SelectIndicator.get(), usingText.get(), pricetext.get()}, state, kind.price(n),
                  SpecialBallSet);
  const bool locked = InstaBall && state == ItemState::NotOwned;
  show(InstagramImage, locked);
  if (locked) {
    show(CoinImage, false);
    show(SelectIndicator, false);
    if (pricetext) pricetext->gameObject()->setActive(false);
    if (usingText) usingText->gameObject()->setActive(false);
  }
  if (SpecialBallSet) {
    if (auto* image = getComponent<gf::Image>()) image->color = SpecialBGColor;
    show(SpecialOverLayImage, true);
    show(SpecialImage, true);
  }
}

void BallSelectButtonControl::OnBallSelectButtonPressed() {
  gf::Ref<BallSelectButtonControl> self(this);
  GameCanvasControl::AnimateButtonAndDecide(gameObject(), [self] {
    if (!self) return;
    const int n = self->BallSetNumber;
    if (self->InstaBall && Keys::BallSetNumberOwned.get(n) == 0) {
      if (!DeviceInfo::internetReachable()) {
        AdvertRequest::sayNoInternet();
        return;
      }
      // The set is the thanks for a visit: no page opened, no visit, nothing unlocked.
      if (!LinkOpener::current().open(LinkSettings::photoSharingPage())) return;
      self->invoke("UnlockInstaBall", 0.5f, [self] {
        if (self) self->UnlockInstaBall();
      });
      return;
    }
    auto result =
        ItemRules::press(ItemRules::ballSets(), n, self->SpecialBallSet, self->shopPanel.get(), self->StorePanel.get());
    if (result == ItemRules::Press::Nothing || result == ItemRules::Press::ShopOpened) return;
    if (auto* grid = self->transform()->parent() ? self->transform()->parent()->getComponent<GenerateBallSetButtons>()
                                                 : nullptr)
      grid->UpdateBallButtons();
  });
}

void BallSelectButtonControl::UnlockInstaBall() {
  if (AudioManager::Instance) AudioManager::Instance->playSFX("BadgeSFX", 1);
  Keys::BallSetNumberOwned.set(BallSetNumber, 1);
  Keys::BallSetNumber.set(BallSetNumber);
  if (auto* grid = transform()->parent() ? transform()->parent()->getComponent<GenerateBallSetButtons>() : nullptr)
    grid->UpdateBallButtons();
}

}  // namespace glassfall
