// The store: a full page over whatever opened it, titled STORE, with Back and the coin counter
// along the top, the three tabs (balls, glasses, themes) with their badges, and below them the page
// of the chosen tab: a scrolling grid of item cards. Each card shows its item, and its price with a
// coin, or USE / USING; the special items are gold with a hopping badge.
#include "canvas/EscapeKeyControl.h"
#include "canvas/GameCanvasControl.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "rewards/BallSelectButtonControl.h"
#include "rewards/GenerateBallSetButtons.h"
#include "rewards/GenerateThemeButton.h"
#include "rewards/GenerateWineButton.h"
#include "rewards/SpecialBadgeAnimation.h"
#include "rewards/StorePanelControl.h"
#include "rewards/ThemeButtonControl.h"
#include "rewards/WineColorButtonControl.h"
#include "scenes/PanelBuilders.h"
#include "scenes/panels/CoinCounterLayout.h"
#include "scenes/panels/PanelLayout.h"

namespace glassfall {

namespace {

using gf::Color;
using gf::GameObject;
using gf::Vec2;
using namespace PanelLayout;

const Color kGold = Color::fromHex("#ffe7a3");
const Color kCard = Color::fromHex("#ffffff");
const Color kPriceInk = Color::fromHex("#b8701a");

// The parts every item card shares: the price pill (coin and number), the USE / USING label, the
// in-use check and, on the special item, the hopping badge with FREE under it.
struct CardParts {
  GameObject* coin;
  gf::Text* price;
  gf::Text* use;
  GameObject* check;
  GameObject* badge;
};

CardParts cardParts(GameObject* card, float bottom, bool forBall) {
  CardParts p{};
  // The pill is the coin image: it shows exactly while the price does, the number on top of it.
  GameObject* pill = element("CoinImage", &card->transform(),
                             {.anchor = {0.5f, 0}, .pos = {0, bottom}, .size = {250, 84}, .pivot = {0.5f, 0.5f}});
  box(pill, Color::fromHex("#fff0c2"), 42, Color::fromHex("#ffe08a"))->raycastTarget = false;
  picture(element("Coin", &pill->transform(),
                  {.anchor = {0, 0.5f}, .pos = {44, 0}, .size = {70, 70}, .pivot = {0.5f, 0.5f}}),
          "UI/coin");
  p.coin = pill;
  GameObject* price = element("PriceText", &card->transform(),
                              {.anchor = {0.5f, 0}, .pos = {30, bottom}, .size = {160, 84}, .pivot = {0.5f, 0.5f}});
  p.price = label(price, "0", 50, kPriceInk);
  GameObject* use = element("UseText", &card->transform(),
                            {.anchor = {0.5f, 0}, .pos = {0, bottom}, .size = {250, 84}, .pivot = {0.5f, 0.5f}});
  p.use = label(use, "USE", 52, kInk);
  p.check = element("InUse", &card->transform(),
                    {.anchor = {1, 1}, .pos = {-40, -40}, .size = {74, 74}, .pivot = {0.5f, 0.5f}});
  box(p.check, kGreen.top, 37, Color{0.6f, 0.8f, 0.6f, 1})->raycastTarget = false;
  shadow(p.check, {0, -5}, kGreen.rim);
  icon(p.check, "UI/check", {0, 0}, 52);
  p.check->setActive(false);
  p.badge = element("SpecialImage", &card->transform(),
                    {.anchor = {0, 1}, .pos = {62, -62}, .size = {110, 110}, .pivot = {0.5f, 0.5f}});
  picture(p.badge, "UI/badge_special");
  GameObject* free = element("Free", &p.badge->transform(),
                             {.anchor = {0.5f, 0}, .pos = {0, -14}, .size = {150, 50}, .pivot = {0.5f, 0.5f}});
  box(free, kPink.top, 25, Color{0.8f, 0.7f, 0.75f, 1})->raycastTarget = false;
  label(fill("Text", &free->transform()), "FREE", 34, Color::white());
  p.badge->addComponent<SpecialBadgeAnimation>()->ForBall = forBall;
  p.badge->setActive(false);
  return p;
}

GameObject* cardBase(const std::string& name) {
  GameObject* card = GameObject::createWith<gf::RectTransform>(name);
  box(card, kCard, 44, Color::fromHex("#f1e6ff"));
  shadow(card, {0, -10}, kShade);
  card->addComponent<gf::Button>();
  return card;
}

// The ball-set card: the set's five balls, the special set's glow and the photo page's FOLLOW.
CardParts dressBallCard(GameObject* card, BallSelectButtonControl* control) {
  GameObject* balls = element("BallsPanel", &card->transform(),
                              {.anchor = {0.5f, 1}, .pos = {0, -130}, .size = {400, 100}, .pivot = {0.5f, 0.5f}});
  for (int k = 0; k < 5; ++k)
    picture(element("Ball", &balls->transform(), {.pos = {(k - 2) * 78.0f, (k % 2) * 14.0f - 7}, .size = {84, 84}}),
            "Balls/0" + std::to_string(k));
  GameObject* overlay = element("SpecialOverLayImage", &card->transform(), {.size = {440, 300}});
  box(overlay, Color::fromHex("#ffd54a").withAlpha(0.0f), 44)->raycastTarget = false;
  shadow(overlay, {0, 0}, Color::fromHex("#f5b014"), true);
  overlay->setActive(false);
  CardParts p = cardParts(card, 62, true);
  GameObject* insta = element("InstagramImage", &card->transform(),
                              {.anchor = {0.5f, 0}, .pos = {0, 62}, .size = {290, 84}, .pivot = {0.5f, 0.5f}});
  box(insta, kPink.top, 42, Color{0.8f, 0.7f, 0.75f, 1})->raycastTarget = false;
  icon(insta, "UI/icon_camera", {-100, 0}, 60);
  label(element("Text", &insta->transform(), {.pos = {28, 0}, .size = {190, 84}}), "FOLLOW", 40, Color::white());
  insta->setActive(false);
  control->BallsPanel = balls;
  control->InstagramImage = insta;
  control->SpecialOverLayImage = overlay;
  return p;
}

// The glass-colour card: the glass with its wine, and the special glass's straw and shadow.
CardParts dressGlassCard(GameObject* card, WineColorButtonControl* control) {
  GameObject* stage = element("WineGlassPanel", &card->transform(), {.pos = {0, 40}, .size = {150, 260}});
  GameObject* shade = element("Shadow", &stage->transform(),
                              {.anchor = {0.5f, 0}, .pos = {0, 6}, .size = {130, 34}, .pivot = {0.5f, 0.5f}});
  picture(shade, "UI/shadow");
  shade->setActive(false);
  GameObject* glass = element("WineGlass", &stage->transform(), {.size = {130, 260}});
  auto* glassImage = picture(glass, "Glass/wine_glass");
  auto* wine = picture(fill("Wine", &glass->transform()), "Glass/wine_fill");
  GameObject* straw = element("Straw", &glass->transform(), {.pos = {15, 80}, .size = {52, 165}});
  picture(straw, "Glass/straw");
  straw->setActive(false);
  CardParts p = cardParts(card, 56, false);
  rectOf(p.badge)->setAnchoredPosition({52, -52});
  p.badge->transform().setLocalScale({0.8f, 0.8f, 1});
  control->WineGlass = gf::Ref<gf::Image>(glassImage);
  control->Wine = gf::Ref<gf::Image>(wine);
  control->straw = straw;
  control->shadow = shade;
  control->WineGlassPanel = stage;
  return p;
}

// The theme card: the background's lower part with its floor, framed.
CardParts dressThemeCard(GameObject* card, ThemeButtonControl* control) {
  GameObject* frame = element("Preview", &card->transform(),
                              {.anchor = {0.5f, 1}, .pos = {0, -205}, .size = {380, 360}, .pivot = {0.5f, 0.5f}});
  box(frame, Color::white(), 30);
  frame->addComponent<gf::Mask>()->showMaskGraphic = true;
  GameObject* bg = element("BG", &frame->transform(),
                           {.anchor = {0.5f, 0}, .pos = {0, 430}, .size = {380, 730}, .pivot = {0.5f, 0.5f}});
  auto* bgImage = picture(bg, "Themes/bg_0");
  bgImage->preserveAspect = false;
  GameObject* floor = element("Floor", &frame->transform(),
                              {.anchor = {0.5f, 0}, .pos = {0, 35}, .size = {400, 70}, .pivot = {0.5f, 0.5f}});
  auto* floorImage = picture(floor, "Themes/floor_0");
  floorImage->preserveAspect = false;
  CardParts p = cardParts(card, 62, false);
  control->BG = gf::Ref<gf::Image>(bgImage);
  control->Floor = gf::Ref<gf::Image>(floorImage);
  return p;
}

// An item card of `Control`: the common card, the preview and parts `dress` adds, and the wiring
// every card shares: its parts, the store, the coin shop it opens when the coins fall short, the
// special item's colour and its press. The three item controls name these fields alike.
template <class Control>
gf::Prefab itemCard(const std::string& name, CardParts (*dress)(GameObject*, Control*), void (Control::*press)(),
                    gf::Ref<GameObject> store, gf::Ref<GameObject> shop) {
  return {name, [=] {
            GameObject* card = cardBase(name);
            auto* control = card->addComponent<Control>();
            const CardParts p = dress(card, control);
            control->CoinImage = p.coin;
            control->SelectIndicator = p.check;
            control->usingText = gf::Ref<gf::Text>(p.use);
            control->pricetext = gf::Ref<gf::Text>(p.price);
            control->SpecialImage = p.badge;
            control->StorePanel = store;
            control->shopPanel = shop;
            control->SpecialBGColor = kGold;
            gf::Ref<Control> ref(control);
            onClick(card, [ref, press] {
              if (ref) (ref.get()->*press)();
            });
            return card;
          }};
}

// A page: a scroll view over the area below the tabs, its content a grid of item cards.
GameObject* page(const std::string& name, gf::Transform* parent, Vec2 cell, int columns) {
  GameObject* view = fill(name, parent);
  rectOf(view)->setOffsets({40, 40}, {-40, -560});
  box(view, Color::white().withAlpha(0.35f), 50);
  view->addComponent<gf::Mask>()->showMaskGraphic = true;
  auto* scroll = view->addComponent<gf::ScrollRect>();
  GameObject* content = GameObject::createWith<gf::RectTransform>("Content", &view->transform());
  gf::RectTransform* crt = rectOf(content);
  crt->setAnchors({0, 1}, {1, 1});
  crt->setPivot({0.5f, 1});
  crt->setSizeDelta({0, 0});
  content->addComponent<gf::ContentSizeFitter>()->verticalFit = gf::ContentSizeFitter::FitMode::PreferredSize;
  auto* grid = content->addComponent<gf::GridLayoutGroup>();
  grid->cellSize = cell;
  grid->spacing = {30, 30};
  grid->constraint = gf::GridLayoutGroup::Constraint::FixedColumnCount;
  grid->constraintCount = columns;
  grid->childAlignment = gf::Alignment::UpperCenter;
  grid->padding = {0, 0, 30, 40};
  scroll->content = crt;
  view->setActive(false);
  return content;
}

struct Tab {
  GameObject* button;
  GameObject* badge;  // shown while something of the tab's kind can be bought
};

Tab tab(const std::string& name, gf::Transform* parent, float x, const std::string& text) {
  GameObject* t =
      element(name, parent, {.anchor = {0.5f, 1}, .pos = {x, -430}, .size = {300, 170}, .pivot = {0.5f, 0.5f}});
  box(t, Color::white(), 40, Color::fromHex("#efe3ff"));
  shadow(t, {0, -10}, kShade);
  t->addComponent<gf::Button>();
  GameObject* badge =
      element("Badge", &t->transform(), {.anchor = {1, 1}, .pos = {-16, -16}, .size = {60, 60}, .pivot = {0.5f, 0.5f}});
  box(badge, kPink.top, 30, Color{0.8f, 0.7f, 0.75f, 1})->raycastTarget = false;
  label(fill("Mark", &badge->transform()), "!", 42, Color::white());
  badge->setActive(false);
  label(element("Caption", &t->transform(),
                {.anchor = {0.5f, 0}, .pos = {0, 34}, .size = {280, 50}, .pivot = {0.5f, 0.5f}}),
        text, 40, kInk);
  return {t, badge};
}

}  // namespace

void buildStorePanel(PanelContext& c) {
  GameObject* root = fill("StorePanel", c.canvas);
  root->setActive(false);
  gf::Transform* r = &root->transform();
  GameObject* back = fill("Backdrop", r);
  rectOf(back)->setOffsets({-300, -400}, {300, 400});
  box(back, Color::fromHex("#c9b3ff"), 0, Color{0.75f, 0.6f, 0.95f, 1});

  GameObject* title =
      element("StoreTitle", r, {.anchor = {0.5f, 1}, .pos = {0, -200}, .size = {600, 150}, .pivot = {0.5f, 0.5f}});
  box(title, kOrange.top, 75, Color{0.94f, 0.72f, 0.55f, 1})->raycastTarget = false;
  shadow(title, {0, -12}, kOrange.rim);
  GameObject* titleText = fill("Text", &title->transform());
  label(titleText, "STORE", 86, Color::white());
  shadow(titleText, {3, 3}, kOrange.rim, true);

  GameObject* backButton = button("StoreBackButton", r, {-420, 835}, {150, 150}, kBlue);
  gf::GameObject* arrow = icon(backButton, "UI/icon_next", {0, 0}, 84);
  arrow->transform().setLocalRotation(180);
  GameObject* coins = CoinCounterLayout::build(r, "StoreCoinButton", {1, 1}, {-44, -48}).button;

  const Tab ballTab = tab("BallSelectButton", r, -330, "BALLS");
  GameObject* balls = ballTab.button;
  picture(element("Icon", &balls->transform(), {.pos = {0, 22}, .size = {92, 92}}), "Balls/20");
  const Tab glassTab = tab("WineSelectButton", r, 0, "GLASSES");
  GameObject* glasses = glassTab.button;
  GameObject* glassIcon = element("Icon", &glasses->transform(), {.pos = {0, 24}, .size = {60, 112}});
  picture(glassIcon, "Glass/wine_glass");
  picture(fill("Wine", &glassIcon->transform()), "Glass/wine_fill")->color = Color::fromHex("#c0143c");
  const Tab themeTab = tab("ThemeButton", r, 330, "THEMES");
  GameObject* themes = themeTab.button;
  GameObject* mini = element("Icon", &themes->transform(), {.pos = {0, 24}, .size = {130, 92}});
  box(mini, Color::white(), 16);
  mini->addComponent<gf::Mask>()->showMaskGraphic = true;
  picture(element("Sky", &mini->transform(),
                  {.anchor = {0.5f, 0}, .pos = {0, 120}, .size = {130, 250}, .pivot = {0.5f, 0.5f}}),
          "Themes/bg_1")
      ->preserveAspect = false;
  picture(element("Ground", &mini->transform(),
                  {.anchor = {0.5f, 0}, .pos = {0, 12}, .size = {140, 26}, .pivot = {0.5f, 0.5f}}),
          "Themes/floor_1")
      ->preserveAspect = false;

  auto* control = root->addComponent<StorePanelControl>();
  GameObject* ballPage = page("BallSelectPanel", r, {440, 300}, 2);
  ballPage->addComponent<GenerateBallSetButtons>();
  GameObject* glassPage = page("WineColorSelectPanel", r, {290, 400}, 3);
  glassPage->addComponent<GenerateWineButton>();
  GameObject* themePage = page("ThemeSelecPanel", r, {440, 560}, 2);
  themePage->addComponent<GenerateThemeButton>();

  control->HomePanel = c.control->HomePanel;
  control->levelCompletePanel = c.control->LevelCompletePanel;
  control->BallSelectButton = balls;
  control->WineSelectButton = glasses;
  control->ThemeButton = themes;
  control->BallSelectBadge = ballTab.badge;
  control->WineSelectBadge = glassTab.badge;
  control->ThemeBadge = themeTab.badge;
  control->BackButton = backButton;
  control->CoinButton = coins;
  control->BallSelectPanel = ballPage->transform().parent()->gameObject();
  control->WineColorSelectPanel = glassPage->transform().parent()->gameObject();
  control->ThemeSelecPanel = themePage->transform().parent()->gameObject();

  gf::Ref<StorePanelControl> ctl(control);
  onClick(balls, [ctl] {
    if (ctl) ctl->OnBallSelectButtonPressed();
  });
  onClick(glasses, [ctl] {
    if (ctl) ctl->OnWineSelectButtonPressed();
  });
  onClick(themes, [ctl] {
    if (ctl) ctl->OnThemeButtonPressed();
  });
  onClick(backButton, [ctl] {
    if (ctl) ctl->OnBackButtonPressed();
  });
  onClick(coins, [ctl] {
    if (ctl) ctl->OnCoinButtonPressed();
  });
  EscapeKeyControl::on(c.canvas->gameObject())->addStep(root, backButton);
}

// The item cards need the coin shop, built after the store; the grids get their templates then.
void linkStorePanel(PanelContext& c) {
  GameObject* root = nullptr;
  for (GameObject* child : c.canvas->gameObject()->childObjects())
    if (child->name == "StorePanel") root = child;
  auto* control = root ? root->getComponent<StorePanelControl>() : nullptr;
  if (!control) return;
  gf::Ref<GameObject> shop;
  for (GameObject* child : c.canvas->gameObject()->childObjects())
    if (child->name == "ShopPanel") shop = child;
  control->shopPanel = shop;
  gf::Ref<GameObject> store(root);
  if (auto* g = control->BallSelectPanel->getComponentInChildren<GenerateBallSetButtons>(true))
    g->BallButton =
        itemCard("BallButton", dressBallCard, &BallSelectButtonControl::OnBallSelectButtonPressed, store, shop);
  if (auto* g = control->WineColorSelectPanel->getComponentInChildren<GenerateWineButton>(true))
    g->WineButton =
        itemCard("WineButton", dressGlassCard, &WineColorButtonControl::OnWineColorSelectButtonPressed, store, shop);
  if (auto* g = control->ThemeSelecPanel->getComponentInChildren<GenerateThemeButton>(true))
    g->ThemeButton =
        itemCard("ThemeButton", dressThemeCard, &ThemeButtonControl::OnThemeButtonButtonPressed, store, shop);
}

}  // namespace glassfall
