#pragma once
// The coin button every coin-showing screen carries: a pill with the coin icon as its first child
// (where flying coins land) and the balance beside it, counted by ShowCoin.
//   gf::GameObject* coins = CoinCounterLayout::build(top, "HomeCoinButton", {1, 1}, {-50, -60});
#include <string>

#include "engine/core/Math.h"

namespace gf {
class GameObject;
class Transform;
}  // namespace gf

namespace glassfall {

class CoinCounterLayout {
 public:
  static constexpr float kWidth = 320, kHeight = 110;
  struct Parts {
    gf::GameObject* button;  // the pill, with its gf::Button
    gf::GameObject* icon;    // where the coins land
  };
  // Anchored (and pivoted) at `anchor` of `parent`, offset by `position`.
  static Parts build(gf::Transform* parent, const std::string& name, gf::Vec2 anchor, gf::Vec2 position);
  // The flying-coin template that lands on such a counter: the coin picture at scale 0.
  static gf::GameObject* flyingCoin();
};

}  // namespace glassfall
