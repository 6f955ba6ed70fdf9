#include "scenes/panels/CoinCounterLayout.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Element.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "rewards/CoinLanding.h"
#include "screens/complete/ShowCoin.h"

namespace glassfall {

CoinCounterLayout::Parts CoinCounterLayout::build(gf::Transform* parent, const std::string& name, gf::Vec2 anchor,
                                                  gf::Vec2 position) {
  gf::GameObject* pill = element(name, parent, {.anchor = anchor, .pos = position, .size = {kWidth, kHeight}});
  auto* back = pill->addComponent<gf::Image>();
  back->color = gf::Color::fromHex("#3b2a5e");  // opaque: over another screen's counters, nothing shows through
  back->cornerRadius = kHeight / 2;
  back->gradientBottom = gf::Color{0.8f, 0.8f, 0.85f, 1};
  auto* rim = pill->addComponent<gf::Shadow>();
  rim->effectDistance = {0, -6};
  rim->effectColor = {0.1f, 0.05f, 0.2f, 0.35f};
  pill->addComponent<gf::Button>();

  // The icon the coins fly to.
  gf::GameObject* icon =
      element("CoinIcon", &pill->transform(), {.anchor = {0, 0.5f}, .pos = {-14, 0}, .size = {124, 124}});
  auto* coin = icon->addComponent<gf::Image>();
  coin->sprite = "UI/coin";
  coin->preserveAspect = true;
  coin->raycastTarget = false;

  gf::GameObject* count =
      element("CoinText", &pill->transform(), {.anchor = {1, 0.5f}, .pos = {-34, 0}, .size = {kWidth - 150, kHeight}});
  auto* text = count->addComponent<gf::Text>();
  text->fontSize = 58;
  text->bold = true;
  text->color = gf::Color::white();
  text->alignment = gf::Text::Anchor::MiddleRight;
  text->horizontalOverflow = gf::Text::HorizontalOverflow::Overflow;
  text->raycastTarget = false;
  auto* outline = count->addComponent<gf::Shadow>();
  outline->effectDistance = {0, -3};
  outline->effectColor = {0.1f, 0.05f, 0.2f, 0.5f};

  auto* counter = pill->addComponent<ShowCoin>();
  counter->CoinText = gf::Ref<gf::Text>(text);
  pill->addComponent<CoinLanding>()->icon = icon;
  return {pill, icon};
}

gf::GameObject* CoinCounterLayout::flyingCoin() {
  gf::GameObject* go = gf::GameObject::createWith<gf::RectTransform>("FlyingCoin");
  rectOf(go)->setSizeDelta({96, 96});
  auto* image = go->addComponent<gf::Image>();
  image->sprite = "UI/coin";
  image->preserveAspect = true;
  image->raycastTarget = false;
  go->transform().setLocalScale({0, 0, 1});  // unseen until its flight sets off
  return go;
}

}  // namespace glassfall
