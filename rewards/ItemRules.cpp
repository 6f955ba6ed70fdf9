#include "rewards/ItemRules.h"

#include "core/AudioManager.h"
#include "core/ThemeManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Transform.h"
#include "engine/text/Translations.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "rewards/StorePanelControl.h"

namespace glassfall {

namespace {
const std::vector<int> kNoPrices;
const std::vector<int>* prices(std::vector<int> ThemeManager::*table) {
  ThemeManager* themes = ThemeManager::Instance.get();
  return themes ? &(themes->*table) : &kNoPrices;
}
}  // namespace

int ItemKind::price(int n) const { return n >= 0 && n < int(prices->size()) ? (*prices)[size_t(n)] : 0; }

ItemKind ItemRules::themes() { return {Keys::Theme, Keys::ThemeOwned, prices(&ThemeManager::ThemePrice)}; }
ItemKind ItemRules::ballSets() {
  return {Keys::BallSetNumber, Keys::BallSetNumberOwned, prices(&ThemeManager::BallPrice)};
}
ItemKind ItemRules::glassColours() {
  return {Keys::WineGlassColor, Keys::WineGlassColorOwned, prices(&ThemeManager::WineColorPrice)};
}

ItemState ItemRules::state(const ItemKind& kind, int n) {
  if (kind.inUse.get() == n) return ItemState::InUse;
  return kind.owned.get(n) == 1 ? ItemState::Owned : ItemState::NotOwned;
}

void ItemRules::draw(const Look& look, ItemState state, int price, bool special) {
  auto show = [](gf::GameObject* go, bool on) {
    if (go) go->setActive(on);
  };
  auto showText = [](gf::Text* t, bool on, const std::string& s) {
    if (!t) return;
    t->text = s;
    t->gameObject()->setActive(on);
  };
  const bool inUse = state == ItemState::InUse, notOwned = state == ItemState::NotOwned;
  show(look.coinIcon, notOwned && !special);
  show(look.inUseMark, inUse);
  showText(look.priceText, notOwned && !special, gf::Translations::current().number(price));
  showText(look.useText, !notOwned && !special, gf::tr(inUse ? "USING" : "USE"));
}

ItemRules::Press ItemRules::press(const ItemKind& kind, int n, bool special, gf::GameObject* shopPanel,
                                  gf::GameObject* storePanel) {
  if (special) {
    kind.inUse.set(n);
    return Press::Selected;
  }
  const bool inUse = kind.inUse.get() == n, owned = kind.owned.get(n) != 0;
  if (inUse && owned) return Press::Nothing;
  if (owned) {
    kind.inUse.set(n);
    return Press::Selected;
  }
  const int price = kind.price(n);
  if (Keys::Coin.get() < price) {
    if (shopPanel) shopPanel->setActive(true);
    return Press::ShopOpened;
  }
  if (AudioManager::Instance) AudioManager::Instance->playSFX("BadgeSFX", 1);
  kind.owned.set(n, 1);
  Keys::Coin.set(Keys::Coin.get() - price);
  if (auto* store = storePanel ? storePanel->getComponent<StorePanelControl>() : nullptr) store->UpdateCoinButtons();
  kind.inUse.set(n);
  return Press::Bought;
}

void ItemRules::buildGrid(gf::Behaviour& builder, const gf::Prefab& item, int count, bool& buttonCreated,
                          const std::function<void(gf::GameObject*, int)>& setUp) {
  for (gf::Transform* t = builder.transform()->parent(); t; t = t->parent())
    if (auto* scroll = t->getComponent<gf::ScrollRect>()) {
      scroll->setVerticalNormalizedPosition(1);
      break;
    }
  if (buttonCreated || !item) return;
  buttonCreated = true;
  for (int i = 0; i < count; ++i) {
    gf::GameObject* copy = gf::instantiate(item, builder.transform());
    copy->setActive(false);
    copy->name += std::to_string(i);  // "BallButton3": scripts and tests press items by name
    setUp(copy, i);
    copy->transform().setLocalScale({1, 1, 1});
    copy->setActive(true);
  }
}

}  // namespace glassfall
