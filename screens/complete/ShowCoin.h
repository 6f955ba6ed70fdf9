#pragma once
// The coin counter on every coin button. It shows the stored balance and counts towards a new
// balance in small timed steps, so coins visibly arrive; the balance itself only lives in the
// key/value store, the counter trails it.
#include "engine/scene/Component.h"
#include "engine/time/Routine.h"

namespace gf {
class Text;
}

namespace glassfall {

class ShowCoin : public gf::Behaviour {
 public:
  gf::Ref<gf::Text> CoinText;
  int currentCoin = 0;

  // Kept by the count routine that runs (or ran) last.
  float delay = 0;
  float unitDelay = 0;
  int increaseValue = 0;

  void onEnable() override;
  // Shows the stored balance at once.
  void ShowImmediate();
  // A routine that counts the display to the stored balance over about `delay` seconds of game
  // time. The caller starts it on its own panel, so it stops when that panel closes. Several may
  // run on one counter at once; each ends on the stored balance.
  gf::Routine IncreaseCoinToShow(float delay);

  // The step of a count: how far apart the shown values are and how long each is shown.
  struct Step {
    float unitDelay;
    int increaseValue;
  };
  static Step stepFor(int difference, float delay);

 private:
  void show();
  static gf::Routine count(gf::Ref<ShowCoin> self, float delay);
};

}  // namespace glassfall
