// The scratch card: over a dimmed screen, a ribbon title and a card of six prize cells under a
// silver cover; "Find two alike!" under it; ANOTHER CARD (for a video) and NO, THANKS for the
// second card; the skip tokens and the coin counter along the top; the prize pop-up.
#include "canvas/EscapeKeyControl.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "rewards/ScratchCardManager.h"
#include "rewards/ScratchCardPanelControl.h"
#include "rewards/ScratchCell.h"
#include "scenes/PanelBuilders.h"
#include "scenes/panels/CoinCounterLayout.h"
#include "scenes/panels/PanelLayout.h"
#include "scenes/panels/PrizeLayout.h"

namespace glassfall {

namespace {

using gf::Color;
using gf::GameObject;
using gf::Vec2;
using namespace PanelLayout;

constexpr Vec2 kCard{900, 600};

// One prize cell: the amount, a coin and a skip token (one of the two shows).
gf::Prefab cell() {
  return {"PrizeCell", [] {
            GameObject* go = GameObject::createWith<gf::RectTransform>("PrizeCell");
            box(go, kCream, 30, Color::fromHex("#f6ecff"))->raycastTarget = false;
            shadow(go, {0, -6}, Color{0.2f, 0.1f, 0.35f, 0.2f});
            auto* parts = go->addComponent<ScratchCell>();
            GameObject* amount = element("Amount", &go->transform(), {.pos = {0, -62}, .size = {250, 80}});
            parts->amount = gf::Ref<gf::Text>(label(amount, "0", 64, kInk));
            parts->coin = element("Coin", &go->transform(), {.pos = {0, 38}, .size = {120, 120}});
            picture(parts->coin.get(), "UI/coin");
            parts->skip = element("Skip", &go->transform(), {.pos = {0, 38}, .size = {120, 120}});
            picture(parts->skip.get(), "UI/skip_token");
            return go;
          }};
}

}  // namespace

void buildScratchCardPanel(PanelContext& c) {
  GameObject* root = fill("ScratchCardPanel", c.canvas);
  root->setActive(false);
  gf::Transform* r = &root->transform();
  dim(r, 0.7f);

  titlePill("ScratchTitle", r, {0, 600}, {760, 160}, "SCRATCH & WIN", 76, kBlue, {0.6f, 0.75f, 0.95f, 1});

  // The card area slides out and in between the two cards.
  GameObject* area = element("Panel", r, {.pos = {0, 80}, .size = {kCard.x + 60, kCard.y + 60}});
  box(area, Color::fromHex("#ffd54a"), 56, Color{0.96f, 0.7f, 0.3f, 1})->raycastTarget = false;
  shadow(area, {0, -16}, kShade);
  GameObject* cells = element("ScratchCard", &area->transform(), {.size = kCard});
  auto* grid = cells->addComponent<gf::GridLayoutGroup>();
  grid->cellSize = {280, 280};
  grid->spacing = {20, 20};
  grid->constraint = gf::GridLayoutGroup::Constraint::FixedColumnCount;
  grid->constraintCount = 3;
  grid->childAlignment = gf::Alignment::MiddleCenter;
  GameObject* cover = element("ScratchSurface", &area->transform(), {.size = kCard});
  cover->addComponent<gf::Image>();  // its picture is the rubbed cover
  auto* scm = cover->addComponent<ScratchCardManager>();
  GameObject* hint = element("Hint", r, {.pos = {0, -300}, .size = {900, 80}});
  label(hint, "Find two alike!", 56, Color::white());
  shadow(hint, {0, -4}, Color{0, 0, 0, 0.35f});

  // Wide enough that the camera stands clear of the caption's first letter.
  GameObject* again = button("ScratchAgainButton", r, {0, -470}, {760, 170}, kPurple);
  icon(again, "UI/icon_video", {-285, 0}, 92);
  caption(again, "ANOTHER CARD", 62, {50, 0}, 500);
  again->setActive(false);
  GameObject* noThanks = button("ScratchNoThanksButton", r, {0, -650}, {400, 110}, kGrey);
  caption(noThanks, "NO, THANKS", 48);
  noThanks->transform().setLocalScale({0, 0, 1});

  gf::Text* skipLabel = PrizeLayout::skipCounter(r);
  GameObject* coins = CoinCounterLayout::build(r, "ScratchCoinButton", {1, 1}, {-44, -56}).button;

  const PrizeLayout::PrizePopUp gift = PrizeLayout::prizePopUp("GiftGivingPanel", r, {0, 80});

  auto* control = root->addComponent<ScratchCardPanelControl>();
  control->ScratchSurface = cover;
  control->ScratchCard = cells;
  control->GiftPanel = cell();
  control->SCM = gf::Ref<ScratchCardManager>(scm);
  control->Coin = PrizeLayout::flyingCoin();
  control->GiftGivingPanel = gift.panel;
  control->GiftGivingText = gf::Ref<gf::Text>(gift.text);
  control->GiftGivingCoin = gift.coin;
  control->CoinPanel = coins;
  control->SkipPanel = gf::Ref<gf::Text>(skipLabel);
  control->Panel = area;
  control->ScratchAgainButton = again;
  control->NothanksButton = noThanks;
  gf::Ref<ScratchCardPanelControl> ctl(control);
  onClick(again, [ctl] {
    if (ctl) ctl->OnScratchAgainButtonPressed();
  });
  onClick(noThanks, [ctl] {
    if (ctl) ctl->OnNoThanksButtonPressed();
  });
  // Scratching is the pointer's; Escape says no thanks once it shows.
  EscapeKeyControl::on(c.canvas->gameObject())->addStep(root, noThanks);
}

}  // namespace glassfall
