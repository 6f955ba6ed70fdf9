// The "ui" demo: one panel that shows what the UI canvas can draw: a title ribbon, buttons (one of
// them disabled), texts in Latin, Arabic, Hebrew, Devanagari and Thai, a filled progress bar, a
// radial timer and a scroll view of level rows clipped by its mask.
#include <string>

#include "app/Demos.h"
#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Element.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"

namespace glassfall {

namespace {

using namespace gf;

Image* box(GameObject* go, Color color, float radius, Color bottom = Color::white()) {
  Image* img = go->addComponent<Image>();
  img->color = color;
  img->cornerRadius = radius;
  img->gradientBottom = bottom;
  return img;
}

void shadow(GameObject* go, Vec2 distance, Color color) {
  Shadow* s = go->addComponent<Shadow>();
  s->effectDistance = distance;
  s->effectColor = color;
}

Text* label(GameObject* go, const std::string& s, float size, Color color, Text::Anchor align, bool bold = false) {
  Text* t = go->addComponent<Text>();
  t->text = s;
  t->fontSize = size;
  t->color = color;
  t->alignment = align;
  t->bold = bold;
  t->raycastTarget = false;
  return t;
}

GameObject* fill(const std::string& name, Transform* parent) {
  GameObject* go = GameObject::createWith<RectTransform>(name, parent);
  rectOf(go)->stretchToParent();
  return go;
}

const Color kInk = Color::fromHex("#4a3b66");
const Color kWhite = Color::white();

Button* button(Transform* parent, const std::string& caption, Vec2 pos, Color top, Color bottom, bool enabled) {
  GameObject* go = element(caption + "Button", parent, {.anchor = {0.5f, 1}, .pos = pos, .size = {270, 120}});
  box(go, top, 60, bottom);
  shadow(go, {0, -8}, Color(0.15f, 0.08f, 0.3f, 0.35f));
  Button* b = go->addComponent<Button>();
  b->interactable = enabled;
  GameObject* text = fill("Label", &go->transform());
  Text* t = label(text, caption, 50, kWhite, Text::Anchor::MiddleCenter, true);
  (void)t;
  Shadow* rim = text->addComponent<Shadow>();
  rim->effectDistance = {0, -3};
  rim->effectColor = {0, 0, 0, 0.3f};
  return b;
}

void languageRow(Transform* parent, float y, const std::string& language, const std::string& sample, Color tag,
                 Text::Anchor align) {
  GameObject* row = element(language + "Row", parent, {.anchor = {0.5f, 1}, .pos = {0, y}, .size = {820, 96}});
  box(row, Color::fromHex("#f3eefb"), 48);
  GameObject* pill = element("Tag", &row->transform(), {.anchor = {0, 0.5f}, .pos = {12, 0}, .size = {200, 72}});
  box(pill, tag, 36);
  label(fill("Name", &pill->transform()), language, 30, kWhite, Text::Anchor::MiddleCenter, true);
  GameObject* text = element("Sample", &row->transform(), {.anchor = {1, 0.5f}, .pos = {-30, 0}, .size = {570, 80}});
  label(text, sample, 44, kInk, align);
}

void buildUiDemo() {
  EventSystem::install(Engine::get());
  GameObject* canvasGo = GameObject::createWith<RectTransform>("Canvas");
  canvasGo->addComponent<Canvas>();
  Transform* root = &canvasGo->transform();

  GameObject* bg = fill("Background", root);
  box(bg, Color::fromHex("#7ec8f0"), 0, Color::fromHex("#8a63d2"));

  // The panel.
  GameObject* panel = element("Panel", root, {.pos = {0, -40}, .size = {960, 1640}});
  box(panel, Color::fromHex("#fffaf2"), 64, Color::fromHex("#f1e6ff"));
  shadow(panel, {0, -16}, {0.2f, 0.1f, 0.35f, 0.35f});
  Transform* p = &panel->transform();

  // Title ribbon over the top edge.
  GameObject* ribbon = element("Ribbon", p, {.anchor = {0.5f, 1}, .pos = {0, 60}, .size = {720, 150}});
  box(ribbon, Color::fromHex("#ff8a5c"), 75, Color::fromHex("#f0546e"));
  shadow(ribbon, {0, -10}, {0.45f, 0.1f, 0.2f, 0.35f});
  GameObject* title = fill("Title", &ribbon->transform());
  label(title, "Glassfall", 84, kWhite, Text::Anchor::MiddleCenter, true);
  Shadow* titleRim = title->addComponent<Shadow>();
  titleRim->effectDistance = {3, 3};
  titleRim->effectColor = Color::fromHex("#b8324c");
  titleRim->outline = true;

  GameObject* sub = element("Subtitle", p, {.anchor = {0.5f, 1}, .pos = {0, -120}, .size = {820, 70}});
  label(sub, "Every glass must break!", 46, kInk, Text::Anchor::MiddleCenter);

  // Buttons; the third is not interactable and shows the disabled tint.
  button(p, "Play", {-290, -220}, Color::fromHex("#7ddc5a"), Color::fromHex("#3fae3a"), true);
  button(p, "Store", {0, -220}, Color::fromHex("#ffc94a"), Color::fromHex("#f39a1e"), true);
  button(p, "Locked", {290, -220}, Color::fromHex("#6fb6ff"), Color::fromHex("#3f7de0"), false);

  // Texts in every script the game shows.
  float y = -380;
  languageRow(p, y, "English", "Tap to drop the ball", Color::fromHex("#8a63d2"), Text::Anchor::MiddleLeft);
  languageRow(p, y -= 108, "Arabic", "اضغط لإسقاط الكرة", Color::fromHex("#f0546e"), Text::Anchor::MiddleRight);
  languageRow(p, y -= 108, "Hebrew", "הקש כדי להפיל את הכדור", Color::fromHex("#3f7de0"), Text::Anchor::MiddleRight);
  languageRow(p, y -= 108, "Hindi", "गेंद गिराने के लिए टैप करें", Color::fromHex("#f39a1e"), Text::Anchor::MiddleLeft);
  languageRow(p, y -= 108, "Thai", "แตะเพื่อปล่อยลูกบอล", Color::fromHex("#3fae3a"), Text::Anchor::MiddleLeft);

  // Progress: a filled bar and a radial timer.
  GameObject* barBack = element("ProgressBack", p, {.anchor = {0.5f, 1}, .pos = {-70, -960}, .size = {660, 64}});
  box(barBack, Color::fromHex("#e4dcf2"), 32);
  GameObject* barFill = fill("ProgressFill", &barBack->transform());
  Image* bar = box(barFill, Color::fromHex("#7ddc5a"), 32, Color::fromHex("#3fae3a"));
  bar->type = Image::Type::Filled;
  bar->fillMethod = Image::FillMethod::Horizontal;
  bar->fillAmount = 0.65f;
  label(fill("Percent", &barBack->transform()), "7 / 10", 36, kInk, Text::Anchor::MiddleCenter, true);

  GameObject* timerBack = element("TimerBack", p, {.anchor = {0.5f, 1}, .pos = {340, -930}, .size = {124, 124}});
  box(timerBack, Color::fromHex("#e4dcf2"), 62);
  GameObject* timerFill = fill("TimerFill", &timerBack->transform());
  Image* timer = box(timerFill, Color::fromHex("#ff8a5c"), 62);
  timer->type = Image::Type::Filled;
  timer->fillMethod = Image::FillMethod::Radial360;
  timer->fillOrigin = 2;
  timer->fillAmount = 0.7f;
  GameObject* timerHole = element("TimerHole", &timerBack->transform(), {.size = {84, 84}});
  box(timerHole, Color::fromHex("#fffaf2"), 42);
  label(fill("Seconds", &timerHole->transform()), "7", 44, kInk, Text::Anchor::MiddleCenter, true);

  // A scroll view of level rows.
  GameObject* view = element("ScrollView", p, {.anchor = {0.5f, 0}, .pos = {0, 50}, .size = {840, 500}});
  box(view, Color::fromHex("#efe7fa"), 40);
  view->addComponent<Mask>();
  ScrollRect* scroll = view->addComponent<ScrollRect>();
  GameObject* content = GameObject::createWith<RectTransform>("Content", &view->transform());
  RectTransform* crt = rectOf(content);
  crt->setAnchors({0, 1}, {1, 1});
  crt->setPivot({0.5f, 1});
  crt->setSizeDelta({0, 0});
  auto* column = content->addComponent<VerticalLayoutGroup>();
  column->padding = {20, 20, 20, 20};
  column->spacing = 14;
  column->childControlWidth = true;
  column->childForceExpandWidth = true;
  content->addComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  scroll->content = crt;
  for (int i = 1; i <= 12; ++i) {
    GameObject* item = GameObject::createWith<RectTransform>("Item" + std::to_string(i), &content->transform());
    rectOf(item)->setSizeDelta({800, 96});
    box(item, i % 2 ? kWhite : Color::fromHex("#fbf7ff"), 30);
    GameObject* badge = element("Number", &item->transform(), {.anchor = {0, 0.5f}, .pos = {14, 0}, .size = {72, 72}});
    box(badge, i <= 7 ? Color::fromHex("#8a63d2") : Color::fromHex("#c9bfdc"), 36);
    label(fill("N", &badge->transform()), std::to_string(i), 36, kWhite, Text::Anchor::MiddleCenter, true);
    GameObject* name = element("Name", &item->transform(), {.anchor = {0, 0.5f}, .pos = {110, 0}, .size = {420, 80}});
    label(name, "Level " + std::to_string(i), 40, kInk, Text::Anchor::MiddleLeft);
    GameObject* stars = element("Stars", &item->transform(), {.anchor = {1, 0.5f}, .pos = {-24, 0}, .size = {200, 80}});
    int got = i <= 7 ? (i * 7) % 3 + 1 : 0;
    std::string s;
    for (int k = 0; k < 3; ++k) s += k < got ? "\u2605" : "\u2606";
    label(stars, s, 56, i <= 7 ? Color::fromHex("#f3b22b") : Color::fromHex("#c9bfdc"), Text::Anchor::MiddleRight);
    if (i <= 7) {
      Button* play = item->addComponent<Button>();
      (void)play;
    }
  }
  scroll->setVerticalNormalizedPosition(0.8f);
}

DemoRegistrar registerUiDemo("ui", buildUiDemo);

}  // namespace

}  // namespace glassfall
