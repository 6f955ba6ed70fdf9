#include "scenes/panels/LevelSelectLayout.h"

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Element.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "screens/home/LevelSetPanelControl.h"

namespace glassfall::ui {

using gf::Color;
using gf::GameObject;
using gf::Vec2;

GameObject* backdrop(gf::Transform* panel, LevelSetPanelControl* holder) {
  GameObject* bg = element("Background", panel, {.size = {1216, 2340}});
  auto* image = bg->addComponent<gf::Image>();
  image->sprite = "Themes/bg_0";
  image->color = Color{0.9f, 0.88f, 1.0f, 1};  // a touch of lilac, so the cards stand out
  holder->BackgroundImages.push_back(bg);
  return bg;
}

GameObject* roundIconButton(const std::string& name, gf::Transform* parent, Vec2 pos, const Palette& p,
                            const std::string& icon, float iconTurn, Vec2 anchor) {
  GameObject* go = element(name, parent, {.anchor = anchor, .pos = pos, .size = {140, 140}, .pivot = {0.5f, 0.5f}});
  pill(go, p, 70);
  GameObject* glyph = element("Icon", &go->transform(), {.pos = {0, 2}, .size = {84, 84}});
  sprite(glyph, icon);
  glyph->transform().setLocalRotation(iconTurn);
  return go;
}

GameObject* titleRibbon(gf::Transform* panel, const std::string& text, gf::Text** out, float shift, float width) {
  GameObject* ribbon = element(
      "TitleRibbon", panel, {.anchor = {0.5f, 1}, .pos = {shift, -120}, .size = {width, 130}, .pivot = {0.5f, 0.5f}});
  box(ribbon, Color::fromHex("#ff8a5c"), 65, Color::fromHex("#f0546e"))->raycastTarget = false;
  shadow(ribbon, {0, -10}, kShadow);
  gf::Text* t = caption(fill("Title", &ribbon->transform()), text, 64, Color::fromHex("#b8324c"));
  if (out) *out = t;
  return ribbon;
}

GameObject* scrollArea(gf::Transform* panel, float top, gf::ScrollRect** out) {
  GameObject* view = GameObject::createWith<gf::RectTransform>("ScrollView", panel);
  rectOf(view)->setAnchors({0, 0}, {1, 1});
  rectOf(view)->setOffsets({40, 40}, {-40, -top});
  auto* viewImage = view->addComponent<gf::Image>();
  viewImage->color = Color::clear();  // catches the drags between the cards
  view->addComponent<gf::Mask>()->showMaskGraphic = false;
  auto* scroll = view->addComponent<gf::ScrollRect>();
  GameObject* content = GameObject::createWith<gf::RectTransform>("Content", &view->transform());
  gf::RectTransform* crt = rectOf(content);
  crt->setAnchors({0, 1}, {1, 1});
  crt->setPivot({0.5f, 1});
  crt->setSizeDelta({0, 0});
  content->addComponent<gf::ContentSizeFitter>()->verticalFit = gf::ContentSizeFitter::FitMode::PreferredSize;
  scroll->content = crt;
  *out = scroll;
  return content;
}

gf::GridLayoutGroup* grid(GameObject* content, Vec2 cell, Vec2 spacing, float padTop, int columns, float padBottom) {
  auto* g = content->addComponent<gf::GridLayoutGroup>();
  g->cellSize = cell;
  g->spacing = spacing;
  g->constraint = gf::GridLayoutGroup::Constraint::FixedColumnCount;
  g->constraintCount = columns;
  g->childAlignment = gf::Alignment::UpperCenter;
  g->padding = {0, 0, padTop, padBottom};
  return g;
}

}  // namespace glassfall::ui
