#pragma once
// Pieces the prize panels (wheel, scratch card) share: the skip-token counter along the top, the
// prize pop-up (child 0 the text, child 1 the coin) and the flying coin.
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
// At `pos` from the parent's centre, at scale 0 and hidden until a prize shows.
gf::GameObject* prizePopUp(const std::string& name, gf::Transform* parent, gf::Vec2 pos);
gf::Prefab flyingCoin();

}  // namespace glassfall::PrizeLayout
