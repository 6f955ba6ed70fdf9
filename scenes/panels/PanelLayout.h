#pragma once
// Building blocks shared by the panel layouts (pause, settings, pop-up, level complete), on top of
// the engine's panel kit (element, rectOf, onClick): fills, rounded gradient boxes, pictures,
// shadows, labels and captions, the cream card with its ribbon title, title pills, gradient
// buttons with a darker rim, round switch buttons with their icon, and the dim behind a panel.
#include <string>

#include "engine/core/Math.h"
#include "engine/ui/Element.h"

namespace gf {
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace gf

namespace glassfall::PanelLayout {

using gf::element;  // placed by a gf::ElementDef; the pivot follows the anchor unless given
using gf::onClick;
using gf::rectOf;

struct Palette {
  gf::Color top, bottom, rim;
};
extern const Palette kGreen, kOrange, kBlue, kPurple, kPink, kGrey, kYellow;
extern const gf::Color kInk, kCream, kShade;
// The game's name: the same in every language, so never looked up.
inline constexpr const char* kGameName = "Glassfall";

gf::GameObject* fill(const std::string& name, gf::Transform* parent);
gf::Image* box(gf::GameObject* go, gf::Color color, float radius, gf::Color bottom = gf::Color::white());
gf::Image* picture(gf::GameObject* go, const std::string& sprite);
void shadow(gf::GameObject* go, gf::Vec2 distance, gf::Color color, bool outline = false);
// A label in the player's language: `s` is the game's English, looked up in the language's table.
gf::Text* label(gf::GameObject* go, const std::string& s, float size, gf::Color color);
// A longer translation shrinks to its box, never below half its size; the English keeps its size.
void shrinkToFit(gf::Text* t);

// A full-screen dim that also takes every touch not meant for the panel, and with them the keys
// (the panel gets a key scope).
gf::GameObject* dim(gf::Transform* parent, float alpha);
// The card, centred at `pos`, with `title` on a ribbon across its top edge.
gf::GameObject* card(const std::string& name, gf::Transform* parent, gf::Vec2 pos, gf::Vec2 size,
                     const std::string& title, const Palette& ribbon);
// A free-standing title over a full-screen panel: a round-ended pill in `p` fading to `bottom`,
// with `title` in white outlined in the pill's rim colour.
gf::GameObject* titlePill(const std::string& name, gf::Transform* parent, gf::Vec2 pos, gf::Vec2 size,
                          const std::string& title, float textSize, const Palette& p, gf::Color bottom);
// A rounded gradient button with a rim below it and the button behaviour.
gf::GameObject* button(const std::string& name, gf::Transform* parent, gf::Vec2 pos, gf::Vec2 size, const Palette& p);
// A caption over a button (white, with a soft drop shadow). `width` > 0: its box is that wide,
// centred on `offset`, so that a longer translation shrinks before it reaches the button's icon.
gf::Text* caption(gf::GameObject* on, const std::string& s, float size, gf::Vec2 offset = {}, float width = 0);
gf::GameObject* icon(gf::GameObject* on, const std::string& sprite, gf::Vec2 pos, float size);
// A round button with its icon (the switches show their state by its alpha, reached through the
// button's SwitchIcon) and a small caption below it.
gf::GameObject* switchButton(const std::string& name, gf::Transform* parent, gf::Vec2 pos, const Palette& p,
                             const std::string& iconSprite, const std::string& text);

}  // namespace glassfall::PanelLayout
