// The home screen's layout: coin counter and settings along the top, the title, the decorative
// glass in the player's glass colour, Play and the level selection at the bottom, flanked by the
// store and the wheel; the free-coins video offer sits by the coin counter.
#include "canvas/GameCanvasControl.h"
#include "engine/scene/GameObject.h"
#include "rewards/CoinLanding.h"
#include "rewards/FortuneWheelPanelControl.h"
#include "scenes/PanelBuilders.h"
#include "scenes/panels/HomeLayout.h"
#include "screens/complete/ShowCoin.h"
#include "screens/home/HomePanelControl.h"
#include "screens/home/HomeWineControl.h"
#include "screens/home/IndicatorAnimation.h"

namespace glassfall {

namespace {

using namespace ui;
using gf::Color;
using gf::GameObject;
using gf::Vec2;

using Handler = void (HomePanelControl::*)();

void onPress(GameObject* button, HomePanelControl* control, Handler handler) {
  gf::Ref<HomePanelControl> ref(control);
  onClick(button, control, [ref, handler] {
    if (ref) (ref.get()->*handler)();
  });
}

// A round button with an icon and a caption under it.
GameObject* roundButton(const std::string& name, gf::Transform* parent, Vec2 anchor, Vec2 pos, const Palette& p,
                        const std::string& icon, const std::string& text, float iconSize = 96) {
  GameObject* go = element(name, parent, {.anchor = anchor, .pos = pos, .size = {156, 156}, .pivot = {0.5f, 0.5f}});
  pill(go, p, 78);
  GameObject* rim = fill("Rim", &go->transform());
  auto* ring = box(rim, Color{1, 1, 1, 0.18f}, 78, Color{1, 1, 1, 0});
  ring->raycastTarget = false;
  sprite(element("Icon", &go->transform(), {.pos = {0, 4}, .size = {iconSize, iconSize}}), icon);
  if (!text.empty()) {
    GameObject* cap = element("Caption", &go->transform(),
                              {.anchor = {0.5f, 0}, .pos = {0, -34}, .size = {220, 50}, .pivot = {0.5f, 0.5f}});
    caption(cap, text, 38, p.rim);
  }
  return go;
}

void buildTitle(gf::Transform* root, HomePanelControl*) {
  GameObject* title =
      element("Title", root, {.anchor = {0.5f, 1}, .pos = {0, -390}, .size = {940, 260}, .pivot = {0.5f, 0.5f}});
  // Depth first, then the face with its rim, then a gloss over the upper half of the letters.
  GameObject* depth = element("TitleDepth", &title->transform(), {.pos = {0, -14}, .size = {940, 220}});
  label(depth, "", 190, Color::fromHex("#5e2a7e"))->text = PanelLayout::kGameName;
  GameObject* face = element("TitleFace", &title->transform(), {.size = {940, 220}});
  label(face, "", 190, Color::white())->text = PanelLayout::kGameName;
  shadow(face, {6, 6}, Color::fromHex("#e0456a"), true);
  GameObject* ribbon = element("Tagline", &title->transform(),
                               {.anchor = {0.5f, 0}, .pos = {0, -40}, .size = {560, 86}, .pivot = {0.5f, 0.5f}});
  box(ribbon, Color::fromHex("#ff8a5c"), 43, Color::fromHex("#f0546e"))->raycastTarget = false;
  shadow(ribbon, {0, -8}, kShadow);
  GameObject* tagline = fill("Text", &ribbon->transform());
  rectOf(tagline)->setOffsets({36, 0}, {-36, 0});  // clear of the ribbon's round ends
  caption(tagline, "BREAK EVERY GLASS", 40, Color::fromHex("#b8324c"));
}

void buildGlass(gf::Transform* root, HomePanelControl* control) {
  // The world-unit art at 500 canvas units per unit: the glass box is 0.6 x 1.2.
  GameObject* stage = element("HomeGlassStage", root, {.pos = {0, 40}, .size = {600, 700}});
  GameObject* glow = element("Glow", &stage->transform(), {.pos = {0, 20}, .size = {520, 520}});
  box(glow, Color{1, 1, 1, 0.22f}, 260, Color{1, 1, 1, 0.05f})->raycastTarget = false;
  GameObject* floorShadow = element("GlassShadow", &stage->transform(), {.pos = {0, -290}, .size = {260, 64}});
  sprite(floorShadow, "UI/shadow", Color{1, 1, 1, 0.8f});

  GameObject* glass = element("HomeGlass", &stage->transform(), {.size = {300, 600}});
  sprite(glass, "Glass/wine_glass");
  GameObject* wine = fill("Wine", &glass->transform());
  sprite(wine, "Glass/wine_fill");
  GameObject* lip = element("Ornament", &glass->transform(), {.pos = {0, 275}, .size = {230, 50}});
  sprite(lip, "Glass/wine_glass_head");
  auto* look = glass->addComponent<HomeWineControl>();
  look->Wine = wine;
  look->Ornament = lip;

  // Two balls on their way down, a hint of what comes.
  sprite(element("BallA", &stage->transform(), {.pos = {-230, 250}, .size = {120, 120}}), "Balls/00");
  sprite(element("BallB", &stage->transform(), {.pos = {235, 170}, .size = {90, 90}}), "Balls/02");

  // A sticker on the glass's bowl.
  GameObject* badge = element("SpecialBadge", &stage->transform(), {.pos = {-215, -60}, .size = {140, 140}});
  sprite(badge, "UI/badge_special");
  badge->setActive(false);  // dropped in by the panel the first time it shows
  control->SpecialBadge = badge;
}

void buildTopBar(gf::Transform* root, HomePanelControl* control) {
  GameObject* coin = element("CoinButtton", root, {.anchor = {0, 1}, .pos = {40, -50}, .size = {330, 110}});
  box(coin, kCream, 55, kLilac);
  shadow(coin, {0, -8}, kShadow);
  coin->addComponent<gf::Button>();
  GameObject* icon = element("Coin", &coin->transform(),
                             {.anchor = {0, 0.5f}, .pos = {52, 0}, .size = {96, 96}, .pivot = {0.5f, 0.5f}});
  sprite(icon, "UI/coin");
  GameObject* count =
      element("CoinCount", &coin->transform(), {.anchor = {0, 0.5f}, .pos = {110, 0}, .size = {160, 90}});
  auto* counter = count->addComponent<ShowCoin>();
  counter->CoinText = gf::Ref<gf::Text>(label(count, "0", 52, kInk, gf::Text::Anchor::MiddleLeft));
  GameObject* plus = element("Plus", &coin->transform(),
                             {.anchor = {1, 0.5f}, .pos = {-44, 0}, .size = {68, 68}, .pivot = {0.5f, 0.5f}});
  box(plus, green().top, 34, green().bottom)->raycastTarget = false;
  caption(fill("Text", &plus->transform()), "+", 56, green().rim);
  coin->addComponent<CoinLanding>()->icon = icon;
  control->CoinButtton = coin;
  control->Coin = icon;
  onPress(coin, control, &HomePanelControl::OnCoinButttonPressed);

  GameObject* settings = roundButton("SettingsButton", root, {1, 1}, {-110, -105}, purple(), "UI/icon_settings", "");
  control->SettingsButton = settings;
  onPress(settings, control, &HomePanelControl::OnSettingsButtonPressed);

  GameObject* video = roundButton("FreeCoinsButton", root, {0, 1}, {470, -105}, pink(), "UI/icon_video", "FREE", 88);
  // The wiggle goes on the button's picture, not the button: a press is ignored while its button
  // is being animated, and an endless wiggle on the button itself would make it unpressable.
  if (gf::Transform* picture = video->transform().find("Icon"))
    picture->gameObject()->addComponent<IndicatorAnimation>();
  control->FreeCoinsButton = video;
  onPress(video, control, &HomePanelControl::OnFreeCoinsButtonPressed);
}

void buildBottom(gf::Transform* root, HomePanelControl* control) {
  GameObject* play =
      element("PlayButton", root, {.anchor = {0.5f, 0}, .pos = {0, 520}, .size = {600, 200}, .pivot = {0.5f, 0.5f}});
  pill(play, green(), 100);
  GameObject* gloss = element("Gloss", &play->transform(), {.anchor = {0.5f, 1}, .pos = {0, -14}, .size = {540, 70}});
  box(gloss, Color{1, 1, 1, 0.28f}, 35, Color{1, 1, 1, 0.05f})->raycastTarget = false;
  sprite(element("Icon", &play->transform(), {.pos = {-150, 0}, .size = {104, 104}}), "UI/icon_play");
  // Beside the icon, the two centred on the button; a longer word shrinks before it reaches the icon.
  caption(element("Caption", &play->transform(), {.pos = {70, 0}, .size = {320, 150}}), "PLAY", 100, green().rim);
  control->PlayButton = play;
  onPress(play, control, &HomePanelControl::OnPlayButtonPressed);

  GameObject* levels = element("LevelSelectButton", root,
                               {.anchor = {0.5f, 0}, .pos = {0, 300}, .size = {460, 140}, .pivot = {0.5f, 0.5f}});
  pill(levels, blue(), 70);
  caption(fill("Caption", &levels->transform()), "LEVELS", 68, blue().rim);
  control->LevelSelectButton = levels;
  onPress(levels, control, &HomePanelControl::OnLevelSelectButtonPressed);

  // The store's first child is its attention badge, so it is made before the icon.
  GameObject* store =
      element("StoreButton", root, {.anchor = {0, 0}, .pos = {130, 330}, .size = {156, 156}, .pivot = {0.5f, 0.5f}});
  pill(store, orange(), 78);
  GameObject* badge = element("StoreBadge", &store->transform(),
                              {.anchor = {1, 1}, .pos = {-14, -14}, .size = {56, 56}, .pivot = {0.5f, 0.5f}});
  box(badge, pink().top, 28, pink().bottom)->raycastTarget = false;
  caption(fill("Text", &badge->transform()), "!", 40, pink().rim);
  badge->setActive(false);
  sprite(element("Icon", &store->transform(), {.pos = {0, 4}, .size = {96, 96}}), "UI/icon_store");
  caption(element("Caption", &store->transform(),
                  {.anchor = {0.5f, 0}, .pos = {0, -34}, .size = {220, 50}, .pivot = {0.5f, 0.5f}}),
          "STORE", 38, orange().rim);
  control->StoreButton = store;
  control->StoreBadge = badge;
  onPress(store, control, &HomePanelControl::OnStoreButtonPressed);

  GameObject* wheel = roundButton("WheelButton", root, {1, 0}, {-130, 330}, purple(), "UI/wheel", "SPIN", 120);
  control->WheelButton = wheel;
  onPress(wheel, control, &HomePanelControl::OnWheelButtonPressed);
}

// The canvas's bonus-spin check locks the buttons for as long as the wheel is pending; without a
// wheel panel to clear it the lock is lifted when the wheel would have opened.
void wireBonusSpin(GameCanvasControl* canvas, HomePanelControl* control) {
  gf::Ref<HomePanelControl> home(control);
  canvas->lockHomeButtons = [home] {
    if (home) home->HomeButtonsLocked = true;
  };
  canvas->openBonusWheel = [home] {
    if (!home) return;
    if (home->FortuneWheelPanel)
      home->FortuneWheelPanel->setActive(true);
    else
      home->HomeButtonsLocked = false;
  };
}

// Panels built after this one (store, settings, coin shop, wheel) are found by name once they all
// exist.
gf::GameObject* findIn(gf::Transform* root, const std::string& name) {
  for (gf::GameObject* child : root->gameObject()->childObjects()) {
    if (child->name == name) return child;
    if (gf::GameObject* deeper = findIn(&child->transform(), name)) return deeper;
  }
  return nullptr;
}

}  // namespace

void buildHomePanel(PanelContext& c) {
  GameObject* panel = fill("HomePanel", c.canvas);
  auto* control = panel->addComponent<HomePanelControl>();
  gf::Transform* root = &panel->transform();
  buildTitle(root, control);
  buildGlass(root, control);
  buildTopBar(root, control);
  buildBottom(root, control);
  c.control->HomePanel = panel;
  wireBonusSpin(c.control, control);
}

void linkHomePanel(PanelContext& c) {
  GameObject* panel = c.control->HomePanel.get();
  auto* control = panel ? panel->getComponent<HomePanelControl>() : nullptr;
  if (!control) return;
  auto link = [&](gf::Ref<GameObject>& field, std::initializer_list<const char*> names) {
    for (const char* n : names)
      if (!field)
        if (GameObject* found = findIn(c.canvas, n)) field = found;
  };
  link(control->StorePanel, {"StorePanel"});
  link(control->SettingPanel, {"SettingsPanel", "SettingPanel"});
  link(control->shopPanel, {"ShopPanel", "shopPanel", "CoinShopPanel"});
  link(control->FortuneWheelPanel, {"FortuneWheelPanel"});
  gf::Ref<HomePanelControl> home(control);
  control->wheelAdvertFirst = [home] {
    GameObject* wheel = home ? home->FortuneWheelPanel.get() : nullptr;
    if (auto* w = wheel ? wheel->getComponent<FortuneWheelPanelControl>() : nullptr) w->AdvertFirst = true;
  };
}

}  // namespace glassfall
