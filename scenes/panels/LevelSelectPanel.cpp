// The level selection's layout: the level-set panel (a scrolling grid of set cards, one per ten
// levels, with coming-soon cards after the last shipped level) and over it the level panel of one
// set (its range, progress and stars, and a scrolling grid of ten level buttons). Both show the
// theme's background picture. The flat list of every level is scenes/panels/LevelListPanel.cpp.
#include <algorithm>
#include <string>

#include "canvas/GameCanvasControl.h"
#include "core/GameFacts.h"
#include "core/LevelProgress.h"
#include "engine/scene/GameObject.h"
#include "engine/text/Translations.h"
#include "engine/ui/ScrollRect.h"
#include "scenes/LevelLoader.h"
#include "scenes/PanelBuilders.h"
#include "scenes/panels/LevelSelectLayout.h"
#include "screens/home/ButtonControl.h"
#include "screens/home/GenerateSmallButtons.h"
#include "screens/home/LevelSetButtonControl.h"
#include "screens/home/LevelSetPanelControl.h"

namespace glassfall {

namespace {

using namespace ui;
using gf::Color;
using gf::GameObject;
using gf::Vec2;

// One set card: picture, range and stars; a lock over the picture until the set is reached.
void setCard(gf::Transform* parent, int set, bool comingSoon, GameObject* setPanel, GameObject* levelPanel,
             GameObject* generator) {
  GameObject* card = GameObject::createWith<gf::RectTransform>("LevelSetButton" + std::to_string(set), parent);
  rectOf(card)->setSizeDelta({470, 480});
  box(card, kCream, 44, kLilac);
  shadow(card, {0, -12}, kShadow);
  auto* button = card->addComponent<gf::Button>();
  auto* control = card->addComponent<LevelSetButtonControl>();
  control->Index = set;
  control->comingSoon = comingSoon;
  control->LevelSetButtonPanel = setPanel;
  control->SmallButtonPanel = levelPanel;
  control->SmallButtonGenerator = generator;
  gf::Transform* c = &card->transform();

  GameObject* frame =
      element("Frame", c, {.anchor = {0.5f, 1}, .pos = {0, -174}, .size = {434, 312}, .pivot = {0.5f, 0.5f}});
  box(frame, Color::fromHex("#d9cdef"), 26)->raycastTarget = false;
  GameObject* shot = element("ScreenShot", &frame->transform(), {.size = {418, 296}});
  auto* picture = box(shot, Color::white(), 18, Color::fromHex("#e9e0f7"));
  picture->raycastTarget = false;
  control->ScreenShot = picture;

  GameObject* layer = element("LockLayer", &frame->transform(), {.size = {434, 312}});
  box(layer, kLockWash, 26)->raycastTarget = false;
  GameObject* lock = element("Lock", &frame->transform(), {.size = {108, 132}});
  sprite(lock, "UI/lock");
  control->Lock = lock;
  control->LockLayer = layer;
  if (comingSoon || set == 0) {
    layer->setActive(false);
    lock->setActive(false);
  }

  GameObject* soon =
      element("ComingSoon", c, {.anchor = {0.5f, 0}, .pos = {0, 84}, .size = {440, 80}, .pivot = {0.5f, 0.5f}});
  control->comingSoonText = gf::Ref<gf::Text>(label(soon, "COMING SOON", 46, Color::fromHex("#8a63d2")));
  soon->setActive(false);
  if (comingSoon) {
    GameObject* mark = element("Mark", &frame->transform(), {.size = {200, 200}});
    caption(mark, "?", 180, Color::fromHex("#8a63d2"));
  }

  GameObject* range =
      element("LevelRange", c, {.anchor = {0.5f, 0}, .pos = {0, 108}, .size = {440, 70}, .pivot = {0.5f, 0.5f}});
  control->levelRangeText = gf::Ref<gf::Text>(label(range, "", 54, kInk));
  GameObject* starIcon =
      element("StarImage", c, {.anchor = {0.5f, 0}, .pos = {-62, 46}, .size = {56, 56}, .pivot = {0.5f, 0.5f}});
  sprite(starIcon, "UI/star_small");
  control->starImage = starIcon;
  GameObject* stars = element("StarCollected", c, {.anchor = {0.5f, 0}, .pos = {-26, 16}, .size = {200, 60}});
  rectOf(stars)->setPivot({0, 0});
  control->starCollectedText = gf::Ref<gf::Text>(label(stars, "0/30", 44, kInk, gf::Text::Anchor::MiddleLeft));

  // Parts of the card this game never shows (no star goal opens a set).
  for (const char* name : {"NeededStars", "ToUnlock"}) {
    GameObject* hidden =
        element(name, c, {.anchor = {0.5f, 0}, .pos = {0, 60}, .size = {300, 50}, .pivot = {0.5f, 0.5f}});
    gf::Text* t = label(hidden, "", 36, kInk);
    hidden->setActive(false);
    (std::string(name) == "NeededStars" ? control->neededStarsToUnlockText : control->toUnlockText) =
        gf::Ref<gf::Text>(t);
  }
  GameObject* unlockStar =
      element("UnlockStar", c, {.anchor = {0.5f, 0}, .pos = {0, 60}, .size = {50, 50}, .pivot = {0.5f, 0.5f}});
  sprite(unlockStar, "UI/star_small");
  unlockStar->setActive(false);
  control->unlockStarImage = unlockStar;

  gf::Ref<LevelSetButtonControl> ref(control);
  button->onClick.addListener(control, [ref] {
    if (ref) ref->OnLevelSetButtonPressed();
  });
}

// The template of one small level button.
gf::Prefab smallButton() {
  return {"LevelButton", [] {
            GameObject* go = GameObject::createWith<gf::RectTransform>("LevelButton");
            rectOf(go)->setSizeDelta({440, 680});
            box(go, kCream, 40, kLilac);
            shadow(go, {0, -12}, kShadow);
            auto* button = go->addComponent<gf::Button>();
            auto* control = go->addComponent<ButtonControl>();
            control->starCompleteColor = kStarOn;
            control->StarUncommpleteColor = kStarOff;
            gf::Transform* t = &go->transform();

            GameObject* frame =
                element("Frame", t, {.anchor = {0.5f, 1}, .pos = {0, -284}, .size = {336, 536}, .pivot = {0.5f, 0.5f}});
            box(frame, Color::fromHex("#d9cdef"), 24)->raycastTarget = false;
            GameObject* shot = element("LevelSS", &frame->transform(), {.size = {316, 516}});
            auto* picture = box(shot, Color::white(), 16, Color::fromHex("#e9e0f7"));
            picture->raycastTarget = false;
            control->levelSS = picture;
            GameObject* layer = element("LockLayer", &frame->transform(), {.size = {336, 536}});
            box(layer, kLockWash, 24)->raycastTarget = false;
            GameObject* lock = element("Lock", &frame->transform(), {.size = {108, 132}});
            sprite(lock, "UI/lock");
            control->LockLayerImage = layer;
            control->LockImage = lock;

            GameObject* badge =
                element("Number", t, {.anchor = {0, 1}, .pos = {62, -50}, .size = {112, 112}, .pivot = {0.5f, 0.5f}});
            box(badge, purple().top, 56, purple().bottom)->raycastTarget = false;
            shadow(badge, {0, -6}, kShadow);
            control->leveltext = gf::Ref<gf::Text>(caption(fill("Text", &badge->transform()), "", 56, purple().rim));

            for (int i = 0; i < 3; ++i) {
              float y = i == 1 ? 54 : 46;  // the middle star a little higher
              GameObject* star =
                  element("Star" + std::to_string(i), t,
                          {.anchor = {0.5f, 0}, .pos = {(i - 1) * 96.0f, y}, .size = {84, 84}, .pivot = {0.5f, 0.5f}});
              auto* image = sprite(star, "UI/star_small", kStarOff);
              control->stars[i] = image;
            }
            gf::Ref<ButtonControl> ref(control);
            button->onClick.addListener(control, [ref] {
              if (ref) ref->OnButtonClicked();
            });
            return go;
          }};
}

// Header of the level panel: back button, range ribbon, a progress bar of levels passed and the
// set's stars.
void levelHeader(gf::Transform* panel, GenerateSmallButtons* generator, GameCanvasControl* canvas) {
  GameObject* back = roundIconButton("BackButton", panel, {110, -120}, blue(), "UI/icon_next", 180);
  canvas->BackButtonLevelSelect = back;
  gf::Ref<GameCanvasControl> cref(canvas);
  onClick(back, canvas, [cref] {
    if (cref) cref->OnBackButtonPressed();
  });
  gf::Text* title = nullptr;
  titleRibbon(panel, "", &title);
  title->text = gf::Translations::current().format("LEVEL {0} - {1}", {1, 10});
  generator->levelRangeText = gf::Ref<gf::Text>(title);

  GameObject* bar =
      element("Progress", panel, {.anchor = {0.5f, 1}, .pos = {-150, -270}, .size = {520, 64}, .pivot = {0.5f, 0.5f}});
  box(bar, Color::fromHex("#e4dcf2"), 32, Color::fromHex("#d3c6ea"))->raycastTarget = false;
  shadow(bar, {0, -6}, kShadow);
  GameObject* fillGo = fill("Fill", &bar->transform());
  auto* fillImage = box(fillGo, green().top, 32, green().bottom);
  fillImage->type = gf::Image::Type::Filled;
  fillImage->fillAmount = 0;
  fillImage->raycastTarget = false;
  generator->FillImage = fillImage;
  generator->levelPassedText = gf::Ref<gf::Text>(label(fill("Passed", &bar->transform()), "0/10", 40, kInk));

  GameObject* pillGo =
      element("StarsPill", panel, {.anchor = {0.5f, 1}, .pos = {250, -270}, .size = {220, 84}, .pivot = {0.5f, 0.5f}});
  box(pillGo, kCream, 42, kLilac)->raycastTarget = false;
  shadow(pillGo, {0, -6}, kShadow);
  sprite(element("Star", &pillGo->transform(),
                 {.anchor = {0, 0.5f}, .pos = {46, 0}, .size = {64, 64}, .pivot = {0.5f, 0.5f}}),
         "UI/star_small");
  GameObject* count = element("Count", &pillGo->transform(), {.anchor = {0, 0.5f}, .pos = {90, 0}, .size = {120, 70}});
  generator->StarCollectedText = gf::Ref<gf::Text>(label(count, "0/30", 42, kInk, gf::Text::Anchor::MiddleLeft));
}

}  // namespace

void buildLevelSelectPanel(PanelContext& c) {
  // The set grid.
  GameObject* setPanel = fill("LevelSetPanel", c.canvas);
  auto* holder = setPanel->addComponent<LevelSetPanelControl>();
  GameObject* setBody = fill("Content", &setPanel->transform());
  holder->Content = setBody;
  backdrop(&setBody->transform(), holder);
  GameObject* homeButton =
      roundIconButton("HomeButtonLevelSelect", &setBody->transform(), {110, -120}, purple(), "UI/icon_home");
  c.control->HomeButtonLevelSelect = homeButton;
  gf::Ref<GameCanvasControl> cref(c.control);
  onClick(homeButton, c.control, [cref] {
    if (cref) cref->OnHomeLevelSelectButtonPressed();
  });
  titleRibbon(&setBody->transform(), "LEVELS", nullptr, 0, 600);  // buttons on both sides
  gf::ScrollRect* setScroll = nullptr;
  GameObject* setContent = scrollArea(&setBody->transform(), 240, &setScroll);
  grid(setContent, {470, 480}, {40, 44}, 30);

  // The panel of one set, over the grid.
  GameObject* levelPanel = fill("LevelPanel", c.canvas);
  holder->LevelPanel = levelPanel;
  backdrop(&levelPanel->transform(), holder);
  gf::ScrollRect* levelScroll = nullptr;
  GameObject* levelContent = scrollArea(&levelPanel->transform(), 330, &levelScroll);
  levelContent->name = "SmallButtons";
  grid(levelContent, {440, 680}, {40, 40}, 20);
  auto* generator = levelContent->addComponent<GenerateSmallButtons>();
  generator->LevelButton = smallButton();
  generator->levelContent = levelScroll;
  levelHeader(&levelPanel->transform(), generator, c.control);

  // Pictures load as their cards come into view (LevelSetPanelControl::picture).
  const int sets = (LevelLoader::levelCount() + 9) / 10;
  const int cards = LevelSetPanelControl::cardCount(sets, kLevelCount / 10);
  holder->LevelSS.assign(cards, std::nullopt);
  holder->Grid = setScroll;
  for (int set = 0; set < cards; ++set)
    setCard(&setContent->transform(), set, set >= sets, setPanel, levelPanel, levelContent);

  setPanel->setActive(false);
  levelPanel->setActive(false);
  c.control->LevelSetPanel = setPanel;
  c.control->LevelPanel = levelPanel;
}

}  // namespace glassfall
