#include "scenes/panels/PanelLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/text/Translations.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/KeyScope.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "screens/settings/SwitchIcon.h"

namespace glassfall::PanelLayout {

using gf::Color;
using gf::GameObject;
using gf::Vec2;

const Palette kGreen{Color::fromHex("#7ddc5a"), Color::fromHex("#3fae3a"), Color::fromHex("#2e8a2c")};
const Palette kOrange{Color::fromHex("#ffb347"), Color::fromHex("#f07f1e"), Color::fromHex("#c45f12")};
const Palette kBlue{Color::fromHex("#6fb6ff"), Color::fromHex("#3f7de0"), Color::fromHex("#2c5bb0")};
const Palette kPurple{Color::fromHex("#b48cff"), Color::fromHex("#8a63d2"), Color::fromHex("#6442a8")};
const Palette kPink{Color::fromHex("#ff8a9c"), Color::fromHex("#f0546e"), Color::fromHex("#b8324c")};
const Palette kGrey{Color::fromHex("#c9bfdc"), Color::fromHex("#a99cc4"), Color::fromHex("#8a7cab")};
const Palette kYellow{Color::fromHex("#ffd54a"), Color::fromHex("#f5b014"), Color::fromHex("#c98a0c")};
const Color kInk = Color::fromHex("#4a3b66");
const Color kCream = Color::fromHex("#fffaf2");
const Color kShade{0.15f, 0.08f, 0.3f, 0.35f};

namespace {
// gradientBottom multiplies the top colour, so the bottom colour is reached by the ratio.
Color ratio(Color top, Color bottom) {
  return {bottom.r / std::max(top.r, 0.01f), bottom.g / std::max(top.g, 0.01f), bottom.b / std::max(top.b, 0.01f), 1};
}

}  // namespace

GameObject* fill(const std::string& name, gf::Transform* parent) {
  GameObject* go = GameObject::createWith<gf::RectTransform>(name, parent);
  rectOf(go)->stretchToParent();
  return go;
}

gf::Image* box(GameObject* go, Color color, float radius, Color bottom) {
  auto* img = go->addComponent<gf::Image>();
  img->color = color;
  img->cornerRadius = radius;
  img->gradientBottom = bottom;
  return img;
}

gf::Image* picture(GameObject* go, const std::string& sprite) {
  auto* img = go->addComponent<gf::Image>();
  img->sprite = sprite;
  img->preserveAspect = true;
  img->raycastTarget = false;
  return img;
}

void shadow(GameObject* go, Vec2 distance, Color color, bool outline) {
  auto* s = go->addComponent<gf::Shadow>();
  s->effectDistance = distance;
  s->effectColor = color;
  s->outline = outline;
}

gf::Text* label(GameObject* go, const std::string& s, float size, Color color) {
  auto* t = go->addComponent<gf::Text>();
  t->text = gf::tr(s);
  t->fontSize = size;
  t->color = color;
  t->alignment = gf::Text::Anchor::MiddleCenter;
  t->bold = true;
  t->horizontalOverflow = gf::Text::HorizontalOverflow::Overflow;
  t->raycastTarget = false;
  shrinkToFit(t);
  return t;
}

void shrinkToFit(gf::Text* t) {
  t->resizeTextForBestFit = true;
  t->resizeTextMaxSize = t->fontSize;
  t->resizeTextMinSize = std::floor(t->fontSize * 0.5f);
}

GameObject* dim(gf::Transform* parent, float alpha) {
  GameObject* go = fill("Dim", parent);
  // Oversized, so that the dim still covers the screen while its panel scales in from the centre.
  rectOf(go)->setOffsets({-1200, -1600}, {1200, 1600});
  box(go, Color::fromHex("#1c0f33").withAlpha(alpha), 0);
  // What takes the pointer from the screens below takes their keys too.
  gf::KeyScope::on(parent->gameObject());
  return go;
}

GameObject* card(const std::string& name, gf::Transform* parent, Vec2 pos, Vec2 size, const std::string& title,
                 const Palette& ribbon) {
  GameObject* go = element(name, parent, {.pos = pos, .size = size});
  box(go, kCream, 70, Color::fromHex("#efe3ff"));
  shadow(go, {0, -18}, kShade);
  GameObject* band = element("TitleRibbon", &go->transform(),
                             {.anchor = {0.5f, 1}, .pos = {0, 10}, .size = {size.x - 180, 170}, .pivot = {0.5f, 0.5f}});
  box(band, ribbon.top, 85, ratio(ribbon.top, ribbon.bottom))->raycastTarget = false;
  shadow(band, {0, -12}, ribbon.rim);
  GameObject* text = fill("TitleText", &band->transform());
  rectOf(text)->setOffsets({60, 0}, {-60, 0});  // a long title shrinks clear of the round ends and the close cross
  label(text, title, 80, Color::white());
  shadow(text, {3, 3}, ribbon.rim, true);
  return go;
}

GameObject* titlePill(const std::string& name, gf::Transform* parent, Vec2 pos, Vec2 size, const std::string& title,
                      float textSize, const Palette& p, Color bottom) {
  GameObject* go = element(name, parent, {.pos = pos, .size = size});
  box(go, p.top, size.y / 2, bottom)->raycastTarget = false;
  shadow(go, {0, -12}, p.rim);
  GameObject* text = fill("Text", &go->transform());
  label(text, title, textSize, Color::white());
  shadow(text, {3, 3}, p.rim, true);
  return go;
}

GameObject* button(const std::string& name, gf::Transform* parent, Vec2 pos, Vec2 size, const Palette& p) {
  GameObject* go = element(name, parent, {.pos = pos, .size = size});
  box(go, p.top, std::min(size.x, size.y) / 2, ratio(p.top, p.bottom));
  shadow(go, {0, -10}, p.rim);
  go->addComponent<gf::Button>();
  return go;
}

gf::Text* caption(GameObject* on, const std::string& s, float size, Vec2 offset, float width) {
  GameObject* go = fill("Label", &on->transform());
  rectOf(go)->setAnchoredPosition(offset);
  if (width > 0) {
    const float full = rectOf(on)->sizeDelta().x;
    rectOf(go)->setSizeDelta({width - full, 0});
  }
  gf::Text* t = label(go, s, size, Color::white());
  shadow(go, {0, -4}, {0, 0, 0, 0.28f});
  return t;
}

GameObject* icon(GameObject* on, const std::string& sprite, Vec2 pos, float size) {
  GameObject* go = element("Icon", &on->transform(), {.pos = pos, .size = {size, size}});
  picture(go, sprite);
  return go;
}

GameObject* switchButton(const std::string& name, gf::Transform* parent, Vec2 pos, const Palette& p,
                         const std::string& iconSprite, const std::string& text) {
  GameObject* go = button(name, parent, pos, {190, 190}, p);
  GameObject* glyph = icon(go, iconSprite, {0, 4}, 112);  // the state is its alpha
  go->addComponent<SwitchIcon>()->icon = glyph->getComponent<gf::Image>();
  GameObject* under = element("Caption", &go->transform(),
                              {.anchor = {0.5f, 0}, .pos = {0, -44}, .size = {260, 60}, .pivot = {0.5f, 0.5f}});
  label(under, text, 44, kInk);
  return go;
}

}  // namespace glassfall::PanelLayout
