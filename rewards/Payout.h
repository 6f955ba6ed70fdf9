#pragma once
// What every reward screen does when it pays: the other screens' coin counters brought in line
// with the stored balance, the prize fanfare, and a burst of six coins flying into a counter.
// The balance is always stored before any of this runs.
#include "engine/core/Math.h"
#include "engine/scene/Prefab.h"

namespace gf {
class Behaviour;
class GameObject;
class Text;
class Transform;
}  // namespace gf

namespace glassfall {

class Payout {
 public:
  static constexpr float kGiftCoinHoldTimes[6] = {0.10f, 0.20f, 0.30f, 0.40f, 0.50f, 0.60f};

  // ShowImmediate on the counters of the store, the home screen and the level-complete panel
  // (those that exist), in that order.
  static void refreshCoinCounters();
  // Stores a prize of `skips` skip tokens, or else of `coins` coins (bringing the counters in line),
  // and writes it on the prize pop-up: "+1 SKIP" with the pop-up's coin hidden, or "+100" with it
  // shown. Answers whether it was a skip prize.
  static bool storePrize(int coins, int skips, gf::Text* text, gf::GameObject* coin);
  // "SpinWheelPrize" and, with vibration on, a medium pulse.
  static void fanfare();
  // Six coins from `from` to the icon its CoinLanding names on `counterButton`, each popping out
  // up to 100 canvas units aside and waiting its gift hold time. On arrival, while `owner` is still
  // active, the counter counts up (a routine of `owner`) and "Coin" sounds; a coin whose panel
  // closed just goes.
  static void flyCoins(gf::Behaviour& owner, const gf::Prefab& coin, gf::Transform& from, gf::GameObject* counterButton,
                       int count = 6);
};

}  // namespace glassfall
