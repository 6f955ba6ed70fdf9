#include "rewards/RewardedVideoControl.h"

#include "core/PrefKeys.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/Translations.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/complete/LevelCompletePanelControl.h"

namespace glassfall {

namespace {
void show(const gf::Ref<gf::GameObject>& go, bool on) {
  if (go) go->setActive(on);
}
}  // namespace

gf::Transform& RewardedVideoControl::wobbleTarget() { return wobble ? wobble->transform() : *transform(); }
std::string RewardedVideoControl::animationId() const { return gameObject()->name; }

void RewardedVideoControl::onEnable() {
  Instance = this;
  if (type != WheelOffer && type != CoinsOffer) {
    if (ScratchCardTint)
      ScratchCardTint->color = scratchCardColor[size_t(gf::Random::range(0, int(scratchCardColor.size())))];
    show(SpinAndCoinPanel, false);
    show(ScratchCard, true);
  } else {
    if (auto* image = SpinAndCoinPanel ? SpinAndCoinPanel->getComponent<gf::Image>() : nullptr)
      image->color = SpinPanelColor[size_t(type)];
    if (prizeText)
      prizeText->text = type == WheelOffer ? gf::tr("FREE \nPRIZE")
                                           : gf::Translations::current().count("+{0} \nCOIN", "+{0} \nCOINS", 150);
    show(WheelPicture, type == WheelOffer);
    show(CoinsPicture, type == CoinsOffer);
    show(SpinAndCoinPanel, true);
    show(ScratchCard, false);
  }
  SetAnimation(type);
}

void RewardedVideoControl::SetAnimation(int AnimationType) {
  gf::Transform& t = wobbleTarget();
  gf::Sequence wobbleSeq = gf::sequence();
  for (float z : {5.0f, -5.0f, 5.0f, -5.0f, 0.0f}) wobbleSeq.append(gf::doLocalRotate(t, z, 0.15f));
  gf::Sequence main = gf::sequence();
  main.appendInterval(1.5f);
  if (AnimationType == WheelOffer && wheelToRotate) {
    gf::Sequence spin = gf::sequence();
    spin.append(gf::doLocalRotate(wheelToRotate->transform(), 720, 1, gf::RotateMode::FastBeyond360));
    main.insert(0, spin);
    main.append(wobbleSeq);
  } else {
    main.insert(0, wobbleSeq);
  }
  main.setLoops(-1, gf::LoopType::Restart).setId(animationId()).setDelay(1);
}

void RewardedVideoControl::onDisable() {
  gf::Tweens::kill(animationId());
  if (wheelToRotate) wheelToRotate->transform().setLocalRotation(0);
  show(SpinAndCoinPanel, false);
  show(ScratchCard, false);
  transform()->setLocalScale({0, 0, transform()->localScale().z});
  transform()->setLocalRotation(0);
  wobbleTarget().setLocalRotation(0);
}

void RewardedVideoControl::ChooseAndShowOption() {
  if (type == ScratchOffer) {
    show(ScratchCardPanel, true);
  } else if (type == CoinsOffer) {
    Keys::Coin.set(saturatingAdd(Keys::Coin.get(), kGiftCoins));
    if (auto* complete = levelCompletePanel ? levelCompletePanel->getComponent<LevelCompletePanelControl>() : nullptr)
      complete->EnableGiftGivingPanel();
  } else {
    show(FortuneWheelPanel, true);
  }
  gameObject()->setActive(false);
}

}  // namespace glassfall
