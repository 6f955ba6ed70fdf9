// The flat list of every level, over the level-set grid: four number buttons a row, coloured as
// the level being played, an unlocked or a locked level, with their best stars. The grid's
// header gets the button that opens it; its own header has the way back and the stars of all
// levels.
#include <string>

#include "canvas/EscapeKeyControl.h"
#include "canvas/GameCanvasControl.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Element.h"
#include "engine/ui/ScrollRect.h"
#include "scenes/PanelBuilders.h"
#include "scenes/panels/LevelSelectLayout.h"
#include "screens/complete/TrophyPanelControl.h"
#include "screens/home/GenerateButton.h"
#include "screens/home/LevelSetPanelControl.h"
#include "screens/home/NormalLevelButtonControl.h"

namespace glassfall {

namespace {

using namespace ui;
using gf::Color;
using gf::GameObject;

// Rows a 330-unit header leaves room for on a 16:9 screen, as the list's scroll rule expects:
// the current level's row sits two and a half rows below the top of the view.
constexpr gf::Vec2 kCell{215, 312};
constexpr gf::Vec2 kSpacing{40, 40};

const Color kCurrent = Color::fromHex("#ffc94a");
const Color kUnlocked = Color::fromHex("#b48cf2");
const Color kLocked = Color::fromHex("#cfc8dc");

gf::Prefab listButton() {
  return {"ListLevelButton", [] {
            GameObject* go = GameObject::createWith<gf::RectTransform>("ListLevelButton");
            rectOf(go)->setSizeDelta(kCell);
            gf::Image* face = box(go, kUnlocked, 44, Color{0.8f, 0.76f, 0.9f, 1});
            shadow(go, {0, -10}, kShadow);
            auto* button = go->addComponent<gf::Button>();
            auto* control = go->addComponent<NormalLevelButtonControl>();
            control->buttonImage = face;
            control->currentPlayingColor = kCurrent;
            control->unlockColor = kUnlocked;
            control->lockedColor = kLocked;
            control->starCompleteColor = kStarOn;
            control->StarUncommpleteColor = kStarOff;
            gf::Transform* t = &go->transform();

            GameObject* shine =
                element("Shine", t, {.anchor = {0.5f, 1}, .pos = {0, -16}, .size = {175, 18}, .pivot = {0.5f, 0.5f}});
            box(shine, Color{1, 1, 1, 0.35f}, 9)->raycastTarget = false;
            GameObject* number = element("Number", t, {.pos = {0, 36}, .size = {200, 140}});
            control->leveltext = gf::Ref<gf::Text>(caption(number, "", 92, Color::fromHex("#5e3ea0")));

            for (int i = 0; i < 3; ++i) {
              float y = i == 1 ? 66 : 58;  // the middle star a little higher
              GameObject* star =
                  element("Star" + std::to_string(i), t,
                          {.anchor = {0.5f, 0}, .pos = {(i - 1) * 60.0f, y}, .size = {58, 58}, .pivot = {0.5f, 0.5f}});
              control->stars[i] = sprite(star, "UI/star_small", kStarOff);
            }
            GameObject* lock =
                element("Lock", t, {.anchor = {0.5f, 0}, .pos = {0, 64}, .size = {58, 70}, .pivot = {0.5f, 0.5f}});
            sprite(lock, "UI/lock");
            control->lockIcon = lock;

            gf::Ref<NormalLevelButtonControl> ref(control);
            button->onClick.addListener(control, [ref] {
              if (ref) ref->OnButtonClicked();
            });
            return go;
          }};
}

// Returns the way back.
GameObject* header(gf::Transform* panel, GameObject* list, GameCanvasControl* canvas) {
  GameObject* back = roundIconButton("AllLevelsBackButton", panel, {110, -120}, blue(), "UI/icon_next", 180);
  gf::Ref<GameObject> backRef(back), listRef(list);
  onClick(back, canvas, [backRef, listRef] {
    GameCanvasControl::AnimateButtonAndDecide(backRef.get(), [listRef] {
      if (listRef) listRef->setActive(false);
    });
  });
  titleRibbon(panel, "ALL LEVELS");

  GameObject* pillGo =
      element("StarsPill", panel, {.anchor = {0.5f, 1}, .pos = {0, -270}, .size = {300, 84}, .pivot = {0.5f, 0.5f}});
  box(pillGo, kCream, 42, kLilac)->raycastTarget = false;
  shadow(pillGo, {0, -6}, kShadow);
  sprite(element("Star", &pillGo->transform(),
                 {.anchor = {0, 0.5f}, .pos = {50, 0}, .size = {64, 64}, .pivot = {0.5f, 0.5f}}),
         "UI/star_small");
  GameObject* count = element("Count", &pillGo->transform(), {.anchor = {0, 0.5f}, .pos = {96, 0}, .size = {190, 70}});
  auto* stars = pillGo->addComponent<TrophyPanelControl>();
  stars->levelPassedText = gf::Ref<gf::Text>(label(count, "0/1200", 42, kInk, gf::Text::Anchor::MiddleLeft));
  return back;
}

// The grid's own button that opens the list, at the right of its title.
void openButton(gf::Transform* grid, GameObject* list) {
  GameObject* open = roundIconButton("AllLevelsButton", grid, {-100, -120}, orange(), "UI/icon_list", 0, {1, 1});
  gf::Ref<GameObject> openRef(open), listRef(list);
  onClick(open, open, [openRef, listRef] {
    GameCanvasControl::AnimateButtonAndDecide(openRef.get(), [listRef] {
      if (listRef) listRef->setActive(true);
    });
  });
}

}  // namespace

void buildLevelListPanel(PanelContext& c) {
  auto* holder = c.control->LevelSetPanel ? c.control->LevelSetPanel->getComponent<LevelSetPanelControl>() : nullptr;
  if (!holder || !holder->Content) return;  // no level selection to list from

  GameObject* list = fill("AllLevelsPanel", c.canvas);
  backdrop(&list->transform(), holder);
  gf::ScrollRect* scroll = nullptr;
  GameObject* content = scrollArea(&list->transform(), 330, &scroll);
  content->name = "ListButtons";
  grid(content, kCell, kSpacing, 20, 4, 20);
  auto* generator = content->addComponent<GenerateButton>();
  generator->LevelButton = listButton();
  generator->levelContent = scroll;
  GameObject* back = header(&list->transform(), list, c.control);
  EscapeKeyControl::on(c.canvas->gameObject())->addStep(list, back);
  openButton(&holder->Content->transform(), list);

  list->setActive(false);
  holder->AllLevelsPanel = list;
  c.control->GenerateButtonPanel = list;
}

}  // namespace glassfall
