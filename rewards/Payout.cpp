#include "rewards/Payout.h"

#include <algorithm>

#include "core/AudioManager.h"
#include "core/PrefKeys.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/Translations.h"
#include "engine/ui/Text.h"
#include "platform/Haptics.h"
#include "rewards/CoinLanding.h"
#include "rewards/StorePanelControl.h"
#include "screens/complete/CoinFlight.h"
#include "screens/complete/LevelCompletePanelControl.h"
#include "screens/complete/ShowCoin.h"
#include "screens/home/HomePanelControl.h"

namespace glassfall {

namespace {
ShowCoin* counterOf(gf::GameObject* button) {
  return button ? button->getComponentInChildren<ShowCoin>(true) : nullptr;
}
void showNow(gf::GameObject* button) {
  if (ShowCoin* c = counterOf(button)) c->ShowImmediate();
}
}  // namespace

void Payout::refreshCoinCounters() {
  if (auto* store = StorePanelControl::Instance.get()) showNow(store->CoinButton.get());
  if (auto* home = HomePanelControl::Instance.get()) showNow(home->CoinButtton.get());
  if (auto* complete = LevelCompletePanelControl::Instance.get()) showNow(complete->CoinButton.get());
}

bool Payout::storePrize(int coins, int skips, gf::Text* text, gf::GameObject* coin) {
  const bool skip = skips > 0;
  std::string said;
  if (skip) {
    Keys::Skip.set(Keys::Skip.get() + skips);
    said = gf::Translations::current().count("+{0} SKIP", "+{0} SKIP", skips);
  } else {
    Keys::Coin.set(saturatingAdd(Keys::Coin.get(), coins));
    refreshCoinCounters();
    said = gf::Translations::current().format("+{0}", {coins});
  }
  if (text) text->text = said;
  if (coin) coin->setActive(!skip);
  return skip;
}

void Payout::fanfare() {
  AudioManager* audio = AudioManager::Instance.get();
  if (!audio) return;
  audio->playSFX("SpinWheelPrize", 1);
  if (audio->vibrationOn) Haptics::current().pulse(HapticPulse::MediumImpact);
}

void Payout::flyCoins(gf::Behaviour& owner, const gf::Prefab& coin, gf::Transform& from, gf::GameObject* counterButton,
                      int count) {
  gf::Transform* icon = CoinLanding::of(counterButton);
  if (!icon || !coin) return;
  gf::Ref<gf::Behaviour> self(&owner);
  gf::Ref<gf::GameObject> target(counterButton);
  for (int k = 0; k < count; ++k) {
    CoinFlight::Flight f{coin, *owner.transform(), from, *icon};
    f.holdTime = kGiftCoinHoldTimes[std::min(k, 5)];
    f.offset = CoinFlight::randomOffset(*owner.transform(), {-100, 100}, {-100, 100});
    gf::GameObject* copy = CoinFlight::fly(f, [self, target] {
      if (!self || !self->isActiveAndEnabled()) return;
      if (ShowCoin* counter = counterOf(target.get())) self->startRoutine(counter->IncreaseCoinToShow(0.2f));
      if (AudioManager::Instance) AudioManager::Instance->playSFX("Coin", 1);
    });
    // They pop out from behind the prize's pop-up, so its amount stays readable.
    if (copy && from.parent() == owner.transform()) copy->transform().setSiblingIndex(from.siblingIndex());
  }
}

}  // namespace glassfall
