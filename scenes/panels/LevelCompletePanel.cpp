// The level-complete panel: a card over the finished level with the level's name on a ribbon, the
// star row and badge (or the skip banner), the total-stars label, the coins just earned and the
// reward offer; the coin counter and home button along the top; Next and the row of Retry, Store
// and Levels below the card. Everything that scales in starts at scale 0.
#include <array>

#include "canvas/GameCanvasControl.h"
#include "core/GameManager.h"
#include "engine/scene/GameObject.h"
#include "engine/text/Translations.h"
#include "engine/ui/Button.h"
#include "engine/ui/Element.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "scenes/PanelBuilders.h"
#include "scenes/panels/CoinCounterLayout.h"
#include "scenes/panels/PanelLayout.h"
#include "screens/complete/LevelCompletePanelControl.h"
#include "screens/complete/StarPanelActivity.h"
#include "screens/complete/TrophyPanelControl.h"
#include "screens/complete/UiParticleBurst.h"

namespace glassfall {

namespace {

using gf::Color;
using gf::GameObject;
using gf::Vec2;
using PanelLayout::box;
using PanelLayout::caption;
using PanelLayout::fill;
using PanelLayout::icon;
using PanelLayout::kCream;
using PanelLayout::kInk;
using PanelLayout::kShade;
using PanelLayout::label;
using PanelLayout::picture;
using PanelLayout::shadow;

using PanelLayout::kBlue;
using PanelLayout::kGreen;
using PanelLayout::kOrange;
using PanelLayout::kPink;
using PanelLayout::kPurple;
using PanelLayout::Palette;

// A rounded button with a gradient, a darker rim below, and the button behaviour.
GameObject* button(const std::string& name, gf::Transform* parent, Vec2 anchor, Vec2 pos, Vec2 size, const Palette& p,
                   float radius) {
  GameObject* go = element(name, parent, {.anchor = anchor, .pos = pos, .size = size, .pivot = {0.5f, 0.5f}});
  Color top = p.top;
  box(go, top, radius,
      Color{p.bottom.r / std::max(top.r, 0.01f), p.bottom.g / std::max(top.g, 0.01f),
            p.bottom.b / std::max(top.b, 0.01f), 1});
  shadow(go, {0, -10}, p.rim);
  go->addComponent<gf::Button>();
  go->transform().setLocalScale({0, 0, 1});
  return go;
}

// Three by three small tiles: the level-selection glyph.
void gridGlyph(GameObject* on, float size) {
  GameObject* grid = element("Icon", &on->transform(), {.size = {size, size}});
  float cell = size / 3;
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) {
      GameObject* tile =
          element("Tile", &grid->transform(),
                  {.anchor = {0, 1}, .pos = {c * cell + 3, -(r * cell) - 3}, .size = {cell - 6, cell - 6}});
      box(tile, Color::white(), 6)->raycastTarget = false;
    }
}

gf::Prefab sparkle() {
  return {"StarSparkle", [] {
            GameObject* go = GameObject::createWith<gf::RectTransform>("StarSparkle");
            rectOf(go)->setSizeDelta({10, 10});
            auto* b = go->addComponent<UiParticleBurst>();
            b->count = 14;
            b->sprite = "UI/star_small";
            b->speedMin = 380;
            b->speedMax = 720;
            b->gravity = -600;
            b->drag = 2.5f;
            b->lifetimeMin = 0.45f;
            b->lifetimeMax = 0.8f;
            b->sizeMin = {26, 26};
            b->sizeMax = {48, 48};
            b->palette = {Color::white(), Color::fromHex("#fff3b0"), Color::fromHex("#ffd54a")};
            return go;
          }};
}

gf::Prefab confetti() {
  return {"BadgeConfetti", [] {
            GameObject* go = GameObject::createWith<gf::RectTransform>("BadgeConfetti");
            rectOf(go)->setSizeDelta({10, 10});
            auto* b = go->addComponent<UiParticleBurst>();
            b->count = 70;
            b->speedMin = 700;
            b->speedMax = 1500;
            b->direction = 90;
            b->spread = 150;
            b->gravity = -1500;
            b->drag = 1.6f;
            b->lifetimeMin = 1.2f;
            b->lifetimeMax = 1.9f;
            b->sizeMin = {18, 28};
            b->sizeMax = {28, 44};
            b->palette = {Color::fromHex("#f0546e"), Color::fromHex("#ffc94a"), Color::fromHex("#7ddc5a"),
                          Color::fromHex("#6fb6ff"), Color::fromHex("#b48cff"), Color::white()};
            return go;
          }};
}

gf::Prefab flyingCoin() {
  return {"FlyingCoin", [] { return CoinCounterLayout::flyingCoin(); }};
}

// The card with its ribbon and level number. Returns the card, which holds the sub-panels below.
gf::Transform* buildCard(gf::Transform* r, LevelCompletePanelControl& control) {
  GameObject* card = element("Card", r, {.pos = {0, 140}, .size = {920, 1000}});
  box(card, kCream, 70, Color::fromHex("#efe3ff"));
  shadow(card, {0, -18}, kShade);
  gf::Transform* k = &card->transform();

  GameObject* ribbon =
      element("TitleRibbon", k, {.anchor = {0.5f, 1}, .pos = {0, 10}, .size = {760, 190}, .pivot = {0.5f, 0.5f}});
  box(ribbon, kPink.top, 95, Color{0.94f, 0.6f, 0.7f, 1});
  shadow(ribbon, {0, -12}, kPink.rim);
  GameObject* title = fill("CompleteLevelText", &ribbon->transform());
  gf::Text* levelText = label(title, "", 92, Color::white());
  levelText->text = gf::Translations::current().format("LEVEL {0}", {1});
  shadow(title, {3, 3}, kPink.rim, true);
  control.LevelNumberText = levelText;
  return k;
}

// The star row and the badge under it, played by their own activity.
void buildStarRow(gf::Transform* k, GameObject* root, LevelCompletePanelControl& control) {
  GameObject* starPanel = element("StarPanel", k, {.anchor = {0.5f, 1}, .pos = {0, -110}, .size = {860, 520}});
  auto* row = starPanel->addComponent<StarPanelActivity>();
  const std::array<Vec2, 3> spots{Vec2{-265, -200}, Vec2{0, -150}, Vec2{265, -200}};
  const std::array<float, 3> sizes{220, 280, 220};
  const std::array<float, 3> tilt{14, 0, -14};
  for (int j = 0; j < 3; ++j) {
    GameObject* slot = element(
        "StarSlot" + std::to_string(j), &starPanel->transform(),
        {.anchor = {0.5f, 1}, .pos = spots[j], .size = {sizes[j] * 0.8f, sizes[j] * 0.8f}, .pivot = {0.5f, 0.5f}});
    picture(slot, "UI/star_empty");
    slot->transform().setLocalRotation(tilt[j]);
  }
  for (int j = 0; j < 3; ++j) {
    GameObject* star =
        element("Star" + std::to_string(j), &starPanel->transform(),
                {.anchor = {0.5f, 1}, .pos = spots[j], .size = {sizes[j], sizes[j]}, .pivot = {0.5f, 0.5f}});
    gf::Image* img = picture(star, "UI/star");
    img->color.a = 0;
    star->transform().setLocalRotation(tilt[j]);
    star->transform().setLocalScale({StarPanelActivity::kStarRestScale, StarPanelActivity::kStarRestScale, 1});
    row->stars[size_t(j)] = gf::Ref<gf::Image>(img);
  }
  GameObject* badge = element("CompleteBadge", &starPanel->transform(),
                              {.anchor = {0.5f, 1}, .pos = {0, -410}, .size = {620, 124}, .pivot = {0.5f, 0.5f}});
  gf::Image* badgeImage = box(badge, kGreen.top, 62, Color{0.55f, 0.8f, 0.6f, 1});
  badgeImage->color.a = 0;
  badgeImage->raycastTarget = false;
  GameObject* badgeText = fill("BadgeText", &badge->transform());
  gf::Text* completed = label(badgeText, "COMPLETED!", 66, Color::white());
  completed->color.a = 0;
  badge->transform().setLocalScale({StarPanelActivity::kBadgeRestScale, StarPanelActivity::kBadgeRestScale, 1});
  row->CompleteBadge = gf::Ref<gf::Image>(badgeImage);
  row->CompleteBadgeText = completed;
  row->StarParticle = sparkle();
  row->ConfettiParticle = confetti();
  row->LevelCompletePanel = gf::Ref<GameObject>(root);
  starPanel->setActive(false);
  control.StarPanel = starPanel;
}

// In place of the stars when the level was skipped.
void buildSkipNotice(gf::Transform* k, LevelCompletePanelControl& control) {
  GameObject* skip =
      element("SkipPanel", k, {.anchor = {0.5f, 1}, .pos = {0, -410 - 110}, .size = {680, 124}, .pivot = {0.5f, 0.5f}});
  box(skip, kOrange.top, 62, Color{0.85f, 0.6f, 0.5f, 1})->raycastTarget = false;
  GameObject* skipText = fill("SkipText", &skip->transform());
  rectOf(skipText)->setAnchoredPosition({44, 0});
  label(skipText, "LEVEL SKIPPED", 58, Color::white());
  icon(skip, "UI/icon_skip", {-262, 0}, 72);
  skip->transform().setLocalScale({0, 0, 1});
  skip->setActive(false);
  control.SkipPanel = skip;
}

// The coins just earned.
void buildCoinsEarned(gf::Transform* k, LevelCompletePanelControl& control) {
  GameObject* coinPanel =
      element("StarCoinPanel", k, {.anchor = {0.5f, 1}, .pos = {0, -670}, .size = {320, 104}, .pivot = {0.5f, 0.5f}});
  box(coinPanel, Color::fromHex("#fff0c2"), 52, Color::fromHex("#ffe08a"))->raycastTarget = false;
  icon(coinPanel, "UI/coin", {-110, 0}, 96);
  GameObject* coinText = element("StarCoinText", &coinPanel->transform(), {.pos = {36, 0}, .size = {220, 104}});
  gf::Text* starCoinText = label(coinText, "0", 56, Color::fromHex("#b8701a"));
  GameObject* plus = element("Plus", &coinPanel->transform(), {.pos = {-40, 2}, .size = {40, 104}});
  label(plus, "+", 56, Color::fromHex("#b8701a"));
  coinPanel->transform().setLocalScale({0, 0, 1});
  coinPanel->setActive(false);
  control.starCoinPanel = coinPanel;
  control.StarCoinText = starCoinText;
}

// The reward offer on the card.
void buildRewardOffer(gf::Transform* k, LevelCompletePanelControl& control) {
  GameObject* reward = button("CompleteRewardButton", k, {0.5f, 1}, {0, -850}, {600, 136}, kPurple, 68);
  icon(reward, "UI/icon_video", {-220, 0}, 88);
  caption(reward, "FREE GIFT", 60, {40, 0}, 412);
  reward->setActive(false);
  control.RewardVideoButton = reward;
}

// Along the top: home, the stars over all levels, the coins.
void buildTopBar(gf::Transform* r, LevelCompletePanelControl& control) {
  GameObject* top = fill("TopPanel", r);
  GameObject* home = button("CompleteHomeButton", &top->transform(), {0, 1}, {110, -115}, {150, 150}, kBlue, 75);
  home->transform().setLocalScale({1, 1, 1});
  icon(home, "UI/icon_home", {0, 4}, 92);
  const auto coins = CoinCounterLayout::build(&top->transform(), "CompleteCoinButton", {1, 1}, {-44, -62});
  // Stars over all levels, between the two.
  GameObject* trophy =
      element("TrophyPanel", &top->transform(), {.anchor = {0.5f, 1}, .pos = {0, -62}, .size = {290, 100}});
  box(trophy, Color::fromHex("#3b2a5e").withAlpha(0.82f), 50, Color{0.8f, 0.8f, 0.85f, 1})->raycastTarget = false;
  shadow(trophy, {0, -6}, {0.1f, 0.05f, 0.2f, 0.35f});
  icon(trophy, "UI/star_small", {-100, 2}, 80);
  GameObject* trophyText = element("TrophyText", &trophy->transform(), {.pos = {36, 0}, .size = {200, 100}});
  gf::Text* trophyLabel = label(trophyText, "0/1200", 44, Color::white());
  shadow(trophyText, {0, -3}, {0.1f, 0.05f, 0.2f, 0.5f});
  trophy->addComponent<TrophyPanelControl>()->levelPassedText = gf::Ref<gf::Text>(trophyLabel);
  top->setActive(false);
  control.TopPanel = top;
  control.HomeButton = home;
  control.CoinButton = coins.button;
  control.CoinIcon = coins.icon;
}

// Next, then Retry, Store and Levels.
void buildButtonPanel(gf::Transform* r, LevelCompletePanelControl& control) {
  GameObject* buttons = fill("ButtonPanel", r);
  gf::Transform* b = &buttons->transform();
  GameObject* next = button("CompleteNextButton", b, {0.5f, 0.5f}, {0, -560}, {600, 176}, kGreen, 88);
  caption(next, "NEXT", 84, {-36, 0}, 300);
  icon(next, "UI/icon_next", {170, 0}, 96);
  GameObject* retry = button("CompleteRetryButton", b, {0.5f, 0.5f}, {-250, -790}, {164, 164}, kOrange, 82);
  icon(retry, "UI/icon_retry", {0, 0}, 96);
  GameObject* store = button("CompleteStoreButton", b, {0.5f, 0.5f}, {0, -790}, {164, 164}, kBlue, 82);
  GameObject* hint = element("StoreBadge", &store->transform(),
                             {.anchor = {1, 1}, .pos = {-22, -22}, .size = {56, 56}, .pivot = {0.5f, 0.5f}});
  box(hint, kPink.top, 28, Color{0.8f, 0.7f, 0.75f, 1})->raycastTarget = false;
  label(fill("Mark", &hint->transform()), "!", 40, Color::white());
  icon(store, "UI/icon_store", {0, 0}, 96);
  GameObject* levels = button("CompleteLevelsButton", b, {0.5f, 0.5f}, {250, -790}, {164, 164}, kPurple, 82);
  gridGlyph(levels, 84);
  buttons->setActive(false);
  // The store hint is the store button's first child.
  hint->transform().setSiblingIndex(0);
  control.ButtonPanel = buttons;
  control.NextButton = next;
  control.RetryButton = retry;
  control.ThemeButton = store;
  control.StoreBadge = hint;
  control.LevelButton = levels;
}

// The extra-star offer. The reset puts every direct child at scale 0 and the offer scales the card
// (with its title and the way out), the stars and collect back in; the glow behind the stars is
// left for a scene animation.
void buildExtraStarOffer(gf::Transform* r, LevelCompletePanelControl& control) {
  GameObject* extra = fill("ExtraStarPanel", r);
  box(extra, Color::fromHex("#1c0f33").withAlpha(0.55f), 0);
  GameObject* glow = element("Glow", &extra->transform(), {.pos = {0, 60}, .size = {760, 760}});
  box(glow, Color::fromHex("#fff3b0").withAlpha(0.35f), 380)->raycastTarget = false;
  GameObject* glowCore = element("GlowCore", &extra->transform(), {.pos = {0, 60}, .size = {460, 460}});
  box(glowCore, Color::fromHex("#fff3b0").withAlpha(0.45f), 230)->raycastTarget = false;
  GameObject* offerCard = element("OfferCard", &extra->transform(), {.size = {900, 1000}});
  box(offerCard, kCream, 70, Color::fromHex("#efe3ff"));
  shadow(offerCard, {0, -18}, kShade);
  GameObject* offerTitle = element("Title", &offerCard->transform(),
                                   {.anchor = {0.5f, 1}, .pos = {0, 10}, .size = {760, 170}, .pivot = {0.5f, 0.5f}});
  box(offerTitle, kPink.top, 85, Color{0.94f, 0.6f, 0.7f, 1})->raycastTarget = false;
  label(fill("Text", &offerTitle->transform()), "ALL THREE STARS?", 64, Color::white());
  GameObject* skipOffer = button("ExtraStarSkipButton", &offerCard->transform(), {0.5f, 0}, {0, 110}, {380, 104},
                                 {Color::fromHex("#c9bfdc"), Color::fromHex("#a99cc4"), Color::fromHex("#8a7cab")}, 52);
  skipOffer->transform().setLocalScale({1, 1, 1});
  caption(skipOffer, "NO, THANKS", 44);
  GameObject* offerStars = element("Stars", &extra->transform(), {.pos = {0, 120}, .size = {640, 260}});
  for (int j = 0; j < 3; ++j)
    picture(element("Star", &offerStars->transform(),
                    {.pos = {(j - 1) * 210.0f, j == 1 ? 30.0f : 0.0f},
                     .size = {j == 1 ? 230.0f : 190.0f, j == 1 ? 230.0f : 190.0f}}),
            "UI/star");
  GameObject* collect =
      button("StarCollectButton", &extra->transform(), {0.5f, 0.5f}, {0, -200}, {560, 150}, kGreen, 75);
  icon(collect, "UI/icon_video", {-190, 0}, 88);
  caption(collect, "COLLECT", 66, {40, 0}, 364);
  extra->setActive(false);
  control.ExtraStarPanel = extra;
  control.StarCollectButon = collect;
  control.SkipButton = skipOffer;
  control.ExtraStarCard = offerCard;
  control.ExtraStars = offerStars;
}

// The gift burst of the 150-coin offer.
void buildGiftBurst(gf::Transform* r, LevelCompletePanelControl& control) {
  GameObject* gift = element("GiftGivingPanel", r, {.size = {360, 160}});
  box(gift, Color::fromHex("#fff0c2"), 80, Color::fromHex("#ffe08a"))->raycastTarget = false;
  shadow(gift, {0, -10}, kShade);
  icon(gift, "UI/coin", {-110, 0}, 110);
  label(element("Amount", &gift->transform(), {.pos = {40, 0}, .size = {220, 160}}), "+150", 70,
        Color::fromHex("#b8701a"));
  gift->transform().setLocalScale({0, 0, 1});
  gift->setActive(false);
  control.GiftGivingPanel = gift;
}

void wireButtons(LevelCompletePanelControl* control) {
  gf::Ref<LevelCompletePanelControl> ctl(control);
  onClick(control->NextButton.get(), [ctl] {
    if (ctl) ctl->OnNextButtonPressed();
  });
  onClick(control->RetryButton.get(), [ctl] {
    if (ctl) ctl->OnRetryButtonPressed();
  });
  onClick(control->HomeButton.get(), [ctl] {
    if (ctl) ctl->OnHomeButtonPressed();
  });
  onClick(control->ThemeButton.get(), [ctl] {
    if (ctl) ctl->OnStoreButtonPressed();
  });
  onClick(control->LevelButton.get(), [ctl] {
    if (ctl) ctl->OnLevelButtonPressed();
  });
  onClick(control->CoinButton.get(), [ctl] {
    if (ctl) ctl->OnCoinButtonPressed();
  });
  onClick(control->RewardVideoButton.get(), [ctl] {
    if (ctl) ctl->OnRewardVideoButtonPressed();
  });
  onClick(control->StarCollectButon.get(), [ctl] {
    if (ctl) ctl->OnStarCollectButtonPressed();
  });
  onClick(control->SkipButton.get(), [ctl] {
    if (ctl) ctl->OnSkipButtonPressed();
  });
}

}  // namespace

void buildLevelCompletePanel(PanelContext& c) {
  GameObject* root = fill("LevelCompletePanel", c.canvas);
  root->setActive(false);  // opened by the canvas when a level is won or skipped
  auto* control = root->addComponent<LevelCompletePanelControl>();
  gf::Transform* r = &root->transform();

  GameObject* dim = fill("Dim", r);
  box(dim, Color::fromHex("#1c0f33").withAlpha(0.35f), 0, Color{1, 1, 1, 2.0f});
  gf::Transform* card = buildCard(r, *control);
  buildStarRow(card, root, *control);
  buildSkipNotice(card, *control);
  buildCoinsEarned(card, *control);
  buildRewardOffer(card, *control);
  buildTopBar(r, *control);
  buildButtonPanel(r, *control);
  buildExtraStarOffer(r, *control);
  buildGiftBurst(r, *control);
  control->Coin = flyingCoin();
  wireButtons(control);

  c.control->LevelCompletePanel = gf::Ref<GameObject>(root);
  GameManager* gm = GameManager::Instance ? GameManager::Instance.get() : GameObject::findObjectOfType<GameManager>();
  if (gm) gm->LevelCompletePanel = gf::Ref<GameObject>(root);
}

}  // namespace glassfall
