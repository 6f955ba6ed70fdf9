#pragma once
// One flying coin: a copy of a coin picture that pops out beside the panel that paid, waits its
// turn, then flies into a coin counter. The level-complete panel, the fortune wheel, the scratch
// card and the rewarded offers all pay out this way.
//
//   CoinFlight::Flight f{coinTemplate, panel, from, counterIcon};
//   f.startWait = 0.5f; f.holdTime = 0.15f; f.offset = CoinFlight::randomOffset(panel, {-50, 20}, {30, 50});
//   CoinFlight::fly(f, [] { /* count the counter up, play "Coin" */ });
#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Prefab.h"

namespace gf {
class GameObject;
class Transform;
}  // namespace gf

namespace glassfall {

class CoinFlight {
 public:
  struct Flight {
    const gf::Prefab& coin;  // the coin picture; a copy keeps its scale (0: unseen) until it sets off
    gf::Transform& parent;   // the copy lives under it (the paying panel)
    gf::Transform& from;     // starting point: its world position
    gf::Transform& to;       // the counter's coin icon: its world position when the flight is made
    float startWait = 0;     // seconds before the coin appears
    float holdTime = 0;      // seconds it stays beside the start before flying in
    gf::Vec2 offset{};       // world units from the start, where it pops out to
    std::string id;          // tween id of the coin's timeline; empty: none
    // Flies out to the screen's edge on the counter's side, up along it and into the counter,
    // so it passes the panel's labels instead of crossing them.
    bool keepToTheSide = false;
  };

  // Makes the copy, starts its timeline on game time and returns it. `arrived` runs when it
  // reaches the counter, just before the copy is destroyed (never if the copy died first).
  static gf::GameObject* fly(const Flight& flight, std::function<void()> arrived);

  // A random offset in canvas reference units, converted to the world units (screen pixels)
  // under `panel`'s canvas. Both ranges inclusive.
  static gf::Vec2 randomOffset(const gf::Transform& panel, gf::Vec2 xRange, gf::Vec2 yRange);
  // Screen pixels per canvas reference unit above `t` (1 when it is not under a canvas).
  static float canvasScale(const gf::Transform& t);
};

}  // namespace glassfall
