#include "rewards/WineColorButtonControl.h"

#include "canvas/GameCanvasControl.h"
#include "core/PrefKeys.h"
#include "core/ThemeManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "pieces/WineGlassControl.h"
#include "rewards/GenerateWineButton.h"
#include "rewards/ItemRules.h"

namespace glassfall {

void WineColorButtonControl::onEnable() {
  if (WineGlassPanel) wineGlassPanelPosition = WineGlassPanel->transform().localPosition();
  UpdateWineButton();
  if (SpecialGlass && WineGlassPanel) {
    gf::Transform& t = WineGlassPanel->transform();
    gf::doLocalMoveY(t, t.localPosition().y + BobHeight, 1.5f).setLoops(-1, gf::LoopType::Yoyo).setId(kBobId);
  }
}

void WineColorButtonControl::onDisable() {
  if (!SpecialGlass) return;
  gf::Tweens::kill(kBobId);
  if (WineGlassPanel) WineGlassPanel->transform().setLocalPosition(wineGlassPanelPosition);
}

void WineColorButtonControl::UpdateWineButton() {
  const int n = wineColorNumber;
  if (ThemeManager* themes = ThemeManager::Instance.get()) {
    if (WineGlass) WineGlass->color = themes->glassColour(n);
    if (Wine) Wine->color = themes->wineColour(n);
  }
  if (WineGlass) WineGlass->sprite = SpecialGlass ? SpecialGlassSprite : RegularSprite;
  ItemKind kind = ItemRules::glassColours();
  ItemState state = ItemRules::state(kind, n);
  if (state == ItemState::InUse && !SpecialGlass) Keys::LastWineGlassColor.set(n);
  ItemRules::draw({CoinImage.get(), SelectIndicator.get(), usingText.get(), pricetext.get()}, state, kind.price(n),
                  SpecialGlass);
  if (SpecialGlass) {
    if (auto* rt = WineGlassPanel ? dynamic_cast<gf::RectTransform*>(&WineGlassPanel->transform()) : nullptr)
      if (!gf::Tweens::isTweening(rt)) rt->setAnchoredPosition({0, -20});
    if (auto* image = getComponent<gf::Image>()) image->color = SpecialBGColor;
    for (auto* part : {&SpecialImage, &straw, &shadow})
      if (*part) (*part)->setActive(true);
  }
}

void WineColorButtonControl::OnWineColorSelectButtonPressed() {
  gf::Ref<WineColorButtonControl> self(this);
  GameCanvasControl::AnimateButtonAndDecide(gameObject(), [self] {
    if (!self) return;
    const int n = self->wineColorNumber;
    auto result = ItemRules::press(ItemRules::glassColours(), n, self->SpecialGlass, self->shopPanel.get(),
                                   self->StorePanel.get());
    if (result == ItemRules::Press::Nothing || result == ItemRules::Press::ShopOpened) return;
    for (gf::GameObject* glass : gf::GameObject::findGameObjectsWithTag("WineGlass"))
      if (auto* control = glass->getComponent<WineGlassControl>()) control->UpdateWineGlass();
    if (ThemeManager::Instance) ThemeManager::Instance->setWineColour(n);
    if (auto* grid = self->transform()->parent() ? self->transform()->parent()->getComponent<GenerateWineButton>()
                                                 : nullptr)
      grid->UpdateWineButtons();
  });
}

}  // namespace glassfall
