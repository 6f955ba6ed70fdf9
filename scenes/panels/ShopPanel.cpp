// The coin shop: a card titled COIN SHOP over a dimmed screen, with a close cross, a heap of coins
// and the free-coins offer: watch a video, get 100 coins.
#include "canvas/EscapeKeyControl.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "rewards/ShopPanelControl.h"
#include "scenes/PanelBuilders.h"
#include "scenes/panels/CoinCounterLayout.h"
#include "scenes/panels/PanelLayout.h"
#include "scenes/panels/PrizeLayout.h"

namespace glassfall {

namespace {

using gf::Color;
using gf::GameObject;
using namespace PanelLayout;

}  // namespace

void buildCoinShopPanel(PanelContext& c) {
  GameObject* root = fill("ShopPanel", c.canvas);
  root->setActive(false);
  gf::Transform* r = &root->transform();
  dim(r, 0.6f);
  GameObject* shopCard = card("ShopCard", r, {0, 0}, {880, 1000}, "COIN SHOP", kYellow);
  gf::Transform* k = &shopCard->transform();
  GameObject* close = button("ShopCloseButton", k, {405, 485}, {130, 130}, kPink);
  icon(close, "UI/icon_close", {0, 2}, 72);

  // The list: one offer today, in a scroll view so that more can follow.
  GameObject* view = element("Content", k, {.pos = {0, -40}, .size = {780, 760}});
  box(view, Color::clear(), 0);
  view->addComponent<gf::Mask>()->showMaskGraphic = false;
  auto* scroll = view->addComponent<gf::ScrollRect>();
  GameObject* list =
      element("List", &view->transform(), {.anchor = {0.5f, 1}, .size = {780, 760}, .pivot = {0.5f, 0.5f}});
  rectOf(list)->setPivot({0.5f, 1});
  scroll->content = gf::Ref<gf::RectTransform>(rectOf(list));

  GameObject* glow = element("Glow", &list->transform(),
                             {.anchor = {0.5f, 1}, .pos = {0, -220}, .size = {420, 420}, .pivot = {0.5f, 0.5f}});
  box(glow, Color::fromHex("#fff3b0").withAlpha(0.8f), 210, Color{1, 1, 1, 0.3f})->raycastTarget = false;
  const float heap[][3] = {{-110, -300, 150}, {110, -300, 150}, {0, -270, 170},
                           {-55, -180, 150},  {60, -170, 150},  {0, -95, 140}};
  for (const auto& h : heap)
    picture(element("Coin", &list->transform(),
                    {.anchor = {0.5f, 1}, .pos = {h[0], h[1]}, .size = {h[2], h[2]}, .pivot = {0.5f, 0.5f}}),
            "UI/coin");
  GameObject* line = element("Pitch", &list->transform(),
                             {.anchor = {0.5f, 1}, .pos = {0, -480}, .size = {760, 80}, .pivot = {0.5f, 0.5f}});
  label(line, "Watch a short video", 50, kInk);
  GameObject* offer = button("Coins100Button", &list->transform(), {0, -640}, {600, 170}, kGreen);
  rectOf(offer)->setAnchors({0.5f, 1}, {0.5f, 1});
  rectOf(offer)->setAnchoredPosition({0, -640});
  icon(offer, "UI/icon_video", {-205, 0}, 96);
  icon(offer, "UI/coin", {-95, 0}, 90);
  caption(offer, "+100", 80, {90, 0});

  auto* control = root->addComponent<ShopPanelControl>();
  control->Coin = PrizeLayout::flyingCoin();
  control->CloseButton = close;
  control->Coins100Button = offer;
  control->Content = view;
  gf::Ref<ShopPanelControl> ctl(control);
  onClick(close, [ctl] {
    if (ctl) ctl->OnCloseButtonPressed();
  });
  onClick(offer, [ctl] {
    if (ctl) ctl->On100CoinsButtonPressed();
  });
  EscapeKeyControl::on(c.canvas->gameObject())->addStep(root, close);
}

}  // namespace glassfall
