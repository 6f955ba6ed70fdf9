#include "screens/complete/ShowCoin.h"

#include <cmath>
#include <string>

#include "core/PrefKeys.h"
#include "engine/text/Translations.h"
#include "engine/ui/Text.h"

namespace glassfall {

void ShowCoin::onEnable() { ShowImmediate(); }

void ShowCoin::ShowImmediate() {
  currentCoin = Keys::Coin.get();
  show();
}

void ShowCoin::show() {
  if (CoinText) CoinText->text = gf::Translations::current().number(currentCoin);
}

ShowCoin::Step ShowCoin::stepFor(int difference, float delay) {
  // No difference: the routine shows the balance and ends, the step does not matter.
  if (difference == 0) return {delay, 1};
  Step s{delay / float(difference), 1};
  if (s.unitDelay < 0.03f) {
    // Never faster than one step every 0.03 s: bigger steps instead (about 34 steps at most).
    // Single precision on purpose, so a decrease of under 34 coins rounds to a step of 0.
    s.unitDelay = 0.03f;
    s.increaseValue = int(std::ceil(float(difference) * 0.03f));
  }
  return s;
}

gf::Routine ShowCoin::IncreaseCoinToShow(float seconds) { return count(gf::Ref<ShowCoin>(this), seconds); }

gf::Routine ShowCoin::count(gf::Ref<ShowCoin> self, float seconds) {
  if (!self) co_return;
  Step step = stepFor(Keys::Coin.get() - self->currentCoin, seconds);
  self->delay = seconds;
  self->unitDelay = step.unitDelay;
  self->increaseValue = step.increaseValue;
  while (self) {
    // Re-read every step: the balance may change while the count runs, and other counts may
    // move the shared display too.
    int balance = Keys::Coin.get();
    // Held at the int range's ends: near the coin limit a step can reach past it.
    int next = saturatingAdd(self->currentCoin, step.increaseValue);
    bool stepFits = (step.increaseValue > 0 && next <= balance) || (step.increaseValue < 0 && next >= balance);
    if (self->currentCoin == balance || !stepFits) {
      self->currentCoin = balance;
      self->show();
      co_return;
    }
    self->currentCoin = next;
    self->show();
    co_await gf::seconds(step.unitDelay);
  }
}

}  // namespace glassfall
