#include "rewards/ThemeButtonControl.h"

#include "canvas/GameCanvasControl.h"
#include "core/ThemeManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rewards/GenerateThemeButton.h"
#include "rewards/ItemRules.h"

namespace glassfall {

void ThemeButtonControl::onEnable() { UpdateThemeButton(); }

void ThemeButtonControl::UpdateThemeButton() {
  const int n = ThemeNumber;
  if (ThemeManager* themes = ThemeManager::Instance.get()) {
    if (BG && n < int(themes->BackGroundSprite.size())) BG->sprite = themes->BackGroundSprite[size_t(n)];
    if (Floor && n < int(themes->FloorSprite.size())) Floor->sprite = themes->FloorSprite[size_t(n)];
  }
  ItemKind kind = ItemRules::themes();
  ItemRules::draw({CoinImage.get(), SelectIndicator.get(), usingText.get(), pricetext.get()}, ItemRules::state(kind, n),
                  kind.price(n), SpecialTheme);
  if (SpecialTheme) {
    if (auto* image = getComponent<gf::Image>()) image->color = SpecialBGColor;
    if (SpecialImage) SpecialImage->setActive(true);
  }
}

void ThemeButtonControl::OnThemeButtonButtonPressed() {
  gf::Ref<ThemeButtonControl> self(this);
  GameCanvasControl::AnimateButtonAndDecide(gameObject(), [self] {
    if (!self) return;
    auto result = ItemRules::press(ItemRules::themes(), self->ThemeNumber, self->SpecialTheme, self->shopPanel.get(),
                                   self->StorePanel.get());
    if (result == ItemRules::Press::Nothing || result == ItemRules::Press::ShopOpened) return;
    if (auto* grid = self->transform()->parent() ? self->transform()->parent()->getComponent<GenerateThemeButton>()
                                                 : nullptr)
      grid->UpdateThemeButtons();
  });
}

}  // namespace glassfall
