#pragma once
// Pieces the prize panels (wheel, scratch card) share: the skip-token counter along the top, the
// prize pop-up (its text and coin) and the flying coin.
#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Prefab.h"

namespace gf {
class GameObject;
class Text;
class Transform;
}  // namespace gf

namespace glassfall::PrizeLayout {

// Top left: a skip token and the player's count; returns the count's text.
gf::Text* skipCounter(gf::Transform* parent);
struct PrizePopUp {
  gf::GameObject* panel;
  gf::Text* text;        // "+100", "+1 SKIP"
  gf::GameObject* coin;  // shown beside a coin prize
};
// At `pos` from the parent's centre, at scale 0 and hidden until a prize shows.
PrizePopUp prizePopUp(const std::string& name, gf::Transform* parent, gf::Vec2 pos);
gf::Prefab flyingCoin();

}  // namespace glassfall::PrizeLayout
