#include "scenes/panels/PrizeLayout.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scenes/panels/CoinCounterLayout.h"
#include "scenes/panels/PanelLayout.h"

namespace glassfall::PrizeLayout {

using gf::Color;
using gf::GameObject;
using namespace PanelLayout;

gf::Text* skipCounter(gf::Transform* parent) {
  GameObject* skips =
      element("SkipCounter", parent, {.anchor = {0, 1}, .pos = {220, -110}, .size = {300, 110}, .pivot = {0.5f, 0.5f}});
  // Opaque: it sits over the dimmed counters of the screen below, which must not show through.
  box(skips, Color::fromHex("#3b2a5e"), 55, Color{0.8f, 0.8f, 0.85f, 1})->raycastTarget = false;
  picture(element("Icon", &skips->transform(),
                  {.anchor = {0, 0.5f}, .pos = {50, 0}, .size = {96, 96}, .pivot = {0.5f, 0.5f}}),
          "UI/skip_token");
  return label(element("Count", &skips->transform(), {.pos = {40, 0}, .size = {170, 110}}), "0", 58, Color::white());
}

PrizePopUp prizePopUp(const std::string& name, gf::Transform* parent, gf::Vec2 pos) {
  // Room for a skip prize's longest name ("+1 POMINIĘCIE") beside the coin.
  GameObject* gift = element(name, parent, {.pos = pos, .size = {580, 200}});
  box(gift, Color::fromHex("#fff0c2"), 100, Color::fromHex("#ffe08a"))->raycastTarget = false;
  shadow(gift, {0, -12}, kShade);
  gf::Text* text = label(element("Text", &gift->transform(), {.pos = {60, 0}, .size = {410, 200}}), "+0", 92,
                         Color::fromHex("#b8701a"));
  GameObject* coin = icon(gift, "UI/coin", {-205, 0}, 130);
  gift->transform().setLocalScale({0, 0, 1});
  gift->setActive(false);
  return {gift, text, coin};
}

gf::Prefab flyingCoin() {
  return {"FlyingCoin", [] { return CoinCounterLayout::flyingCoin(); }};
}

}  // namespace glassfall::PrizeLayout
