#pragma once
// Builders of the home and level-selection layouts: placed and centred elements, pictures, labels
// and pill buttons in the game's palette, on top of the panels' common kit.
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/text/Translations.h"
#include "engine/ui/Button.h"
#include "engine/ui/Element.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "scenes/panels/PanelLayout.h"

namespace glassfall::ui {

using gf::element;
using gf::rectOf;
using PanelLayout::box;
using PanelLayout::fill;
using PanelLayout::shadow;

inline gf::Image* sprite(gf::GameObject* go, const std::string& name, gf::Color color = gf::Color::white()) {
  auto* img = go->addComponent<gf::Image>();
  img->sprite = name;
  img->color = color;
  img->preserveAspect = true;
  img->raycastTarget = false;
  return img;
}

inline gf::Text* label(gf::GameObject* go, const std::string& s, float size, gf::Color color,
                       gf::Text::Anchor align = gf::Text::Anchor::MiddleCenter, bool bold = true) {
  auto* t = go->addComponent<gf::Text>();
  t->text = gf::tr(s);
  t->fontSize = size;
  t->color = color;
  t->alignment = align;
  t->bold = bold;
  t->raycastTarget = false;
  PanelLayout::shrinkToFit(t);
  t->horizontalOverflow = gf::Text::HorizontalOverflow::Overflow;
  t->verticalOverflow = gf::Text::VerticalOverflow::Overflow;
  return t;
}

inline const gf::Color kInk = gf::Color::fromHex("#4a3b66");
inline const gf::Color kCream = gf::Color::fromHex("#fffaf2");
inline const gf::Color kLilac = gf::Color::fromHex("#f1e6ff");
inline const gf::Color kShadow{0.18f, 0.08f, 0.32f, 0.35f};

struct Palette {
  gf::Color top, bottom, rim;
};
inline Palette green() {
  return {gf::Color::fromHex("#7ddc5a"), gf::Color::fromHex("#3fae3a"), gf::Color::fromHex("#2f7f2c")};
}
inline Palette orange() {
  return {gf::Color::fromHex("#ffc94a"), gf::Color::fromHex("#f39a1e"), gf::Color::fromHex("#b8680c")};
}
inline Palette blue() {
  return {gf::Color::fromHex("#6fc3ff"), gf::Color::fromHex("#3f7de0"), gf::Color::fromHex("#2a55a8")};
}
inline Palette purple() {
  return {gf::Color::fromHex("#b48cf2"), gf::Color::fromHex("#8a63d2"), gf::Color::fromHex("#5e3ea0")};
}
inline Palette pink() {
  return {gf::Color::fromHex("#ff8a8a"), gf::Color::fromHex("#f0546e"), gf::Color::fromHex("#b8324c")};
}

// A rounded, gradient button with a drop shadow; `radius` half the height makes a pill.
inline gf::Button* pill(gf::GameObject* go, const Palette& p, float radius) {
  box(go, p.top, radius, p.bottom);
  shadow(go, {0, -10}, kShadow);
  return go->addComponent<gf::Button>();
}

// A white caption with a darker rim, for buttons and ribbons.
inline gf::Text* caption(gf::GameObject* go, const std::string& s, float size, gf::Color rim) {
  gf::Text* t = label(go, s, size, gf::Color::white());
  shadow(go, {0, -4}, rim, false);
  return t;
}

}  // namespace glassfall::ui
