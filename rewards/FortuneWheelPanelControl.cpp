#include "rewards/FortuneWheelPanelControl.h"

#include <cmath>

#include "canvas/GameCanvasControl.h"
#include "core/AudioManager.h"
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
#include "platform/Haptics.h"
#include "rewards/Payout.h"
#include "screens/home/HomePanelControl.h"
#include "services/AdvertRequest.h"

namespace glassfall {

namespace {
void scaleNow(const gf::Ref<gf::GameObject>& go, float s) {
  if (go) go->transform().setLocalScale({s, s, 1});
}
gf::Tween scaleTo(const gf::Ref<gf::GameObject>& go, float s, float duration) {
  if (!go) return {};
  return gf::doScale(go->transform(), gf::Vec3{s, s, 1}, duration);
}
gf::Image* dot(gf::GameObject* go) { return go->getComponent<gf::Image>(); }
}  // namespace

float FortuneWheelPanelControl::stopAngle(int i) { return float(i + 1) * kAngleStep; }

float FortuneWheelPanelControl::reportedAngle(float degrees) {
  float z = std::fmod(degrees, 360.0f);
  return z < 0 ? z + 360.0f : z;
}

int FortuneWheelPanelControl::segmentFor(int r, bool bonus) {
  if (r >= 1 && r <= 2) return bonus ? 2 : 0;
  if (r >= 3 && r <= 5) return 4;
  if (r >= 6 && r <= 8) return 3;
  if (r >= 9 && r <= 13) return 2;
  if (r >= 14 && r <= 16) return 1;
  if (r == 17) return 5;
  if (r == 20) return 6;
  return 0;  // 18, 19
}

int FortuneWheelPanelControl::DrawPrize(bool bonus) { return segmentFor(gf::Random::range(1, 21), bonus); }

// ---- Opening and closing ----

void FortuneWheelPanelControl::onEnable() {
  Instance = this;
  if (BONUSSPIN) {
    if (Tick) Tick->sprite = BonusTick;
    if (BonusStar) BonusStar->setActive(true);
    startRunningLight();
  } else {
    if (Tick) Tick->sprite = NormalTick;
    resetDots();
    if (BonusStar) BonusStar->setActive(false);
  }
  if (SpinAgainText) SpinAgainText->text = gf::tr(AdvertFirst ? "FREE SPIN" : "SPIN AGAIN");
  if (AdvertFirst) {
    chanceCount = 1;  // the one spin this opening gives is the advert's
    afterPrize();
    return;
  }
  scaleTo(SpinButton, 0.9f, 0.25f).setEase(gf::Ease::OutBack);
}

void FortuneWheelPanelControl::startRunningLight() {
  if (!CirclePanel) return;
  gf::Sequence light = gf::sequence();
  for (gf::GameObject* d : CirclePanel->childObjects()) {
    gf::Image* image = dot(d);
    if (!image) continue;
    gf::Ref<gf::Image> ref(image);
    gf::Color back = NormalDotColor;
    auto get = [image] { return image->color; };
    auto set = [image](gf::Color c) { image->color = c; };
    light.append(
        gf::tweenColor(gf::Ref<gf::Object>(image), get, set, gf::Color{1, 0, 0, 1}, 0.2f).onComplete([ref, back] {
          if (!ref) return;
          gf::Image* i = ref.get();
          gf::tweenColor(
              gf::Ref<gf::Object>(i), [i] { return i->color; }, [i](gf::Color c) { i->color = c; }, back, 0.2f);
        }));
  }
  light.setLoops(-1, gf::LoopType::Restart).setId(kDotAnimationId);
}

void FortuneWheelPanelControl::resetDots() {
  if (!CirclePanel) return;
  for (gf::GameObject* d : CirclePanel->childObjects())
    if (gf::Image* image = dot(d)) image->color = NormalDotColor;
}

void FortuneWheelPanelControl::onDisable() {
  if (Tick) Tick->sprite = NormalTick;
  chanceCount = 0;
  transform()->setLocalScale({1, 1, 1});
  for (auto* b : {&SpinButton, &SpinAgainButton, &NoThanksButton}) scaleNow(*b, 0);
  gf::Tweens::kill(kDotAnimationId);
  resetDots();
  if (HomePanelControl::Instance) HomePanelControl::Instance->HomeButtonsLocked = false;
  BONUSSPIN = false;
  AdvertFirst = false;
}

// ---- Every frame: ticks and the skip counter ----

void FortuneWheelPanelControl::update() {
  if (FortuneWheel) {
    float z = reportedAngle(FortuneWheel->transform().localRotation());
    if (std::fabs(z - previousRotation) >= kTickAngle) {
      previousRotation = z;
      if (AudioManager* audio = AudioManager::Instance.get()) {
        audio->playSFX("SpinWheel", 1);
        if (audio->vibrationOn) Haptics::current().pulse(HapticPulse::LightImpact);
      }
    }
  }
  if (SkipPanel) SkipPanel->text = gf::Translations::current().number(Keys::Skip.get());
}

// ---- Buttons ----

void FortuneWheelPanelControl::OnSpinButtonPressed() { AnimateButtonAndDecide(SpinButton.get(), "Spin"); }
void FortuneWheelPanelControl::OnSpinAgainButtonPressed() {
  AnimateButtonAndDecide(SpinAgainButton.get(), "SpinAgain");
}
void FortuneWheelPanelControl::OnNoThanksButtonPressed() { AnimateButtonAndDecide(NoThanksButton.get(), "NoThanks"); }

void FortuneWheelPanelControl::AnimateButtonAndDecide(gf::GameObject* GivenButton, const std::string& action) {
  gf::Ref<FortuneWheelPanelControl> self(this);
  GameCanvasControl::AnimateButtonAndDecide(GivenButton, [self, action] {
    if (!self) return;
    if (action == "Spin") {
      self->chanceCount += 1;
      for (auto* b : {&self->SpinButton, &self->SpinAgainButton, &self->NoThanksButton})
        scaleTo(*b, 0, 0.25f).setEase(gf::Ease::InBack);
      self->SpinFortuneWheel();
    } else if (action == "SpinAgain") {
      AdvertRequest::ask("SpinAgain", self.get(), [self] {
        if (self) self->GiveAnotherSpin();
      });
    } else if (action == "NoThanks") {
      self->gameObject()->setActive(false);
    }
  });
}

void FortuneWheelPanelControl::GiveAnotherSpin() {
  for (auto* b : {&SpinAgainButton, &NoThanksButton}) scaleTo(*b, 0, 0);
  scaleTo(SpinButton, 0.9f, 0.25f).setEase(gf::Ease::OutBack);
}

// ---- The spin ----

void FortuneWheelPanelControl::SpinFortuneWheel() {
  const int i = DrawPrize(BONUSSPIN);
  lastPrize_ = i;
  if (!FortuneWheel) {
    revealPrize(i);
    return;
  }
  gf::Transform& wheel = FortuneWheel->transform();
  // The turn starts from the angle as reported (0..360), so every spin makes at least four turns
  // and stops on its own segment whatever the last one was.
  wheel.setLocalRotation(reportedAngle(wheel.localRotation()));
  gf::Ref<FortuneWheelPanelControl> self(this);
  gf::doLocalRotate(wheel, stopAngle(i) + 1800, kSpinSeconds, gf::RotateMode::FastBeyond360)
      .setEase(gf::Ease::InOutCirc)
      .onComplete([self, i] {
        if (self) self->revealPrize(i);
      });
}

void FortuneWheelPanelControl::revealPrize(int i) {
  const bool skip = Payout::storePrize(kCoinPrize[size_t(i)], kSkipPrize[size_t(i)], GiftText.get(), GiftCoin.get());
  gf::Ref<FortuneWheelPanelControl> self(this);
  scaleTo(GiftPanel, 1, 0.25f).setEase(gf::Ease::OutBack).onComplete([self, skip] {
    if (!self) return;
    scaleTo(self->GiftPanel, 0, 0.25f).setEase(gf::Ease::InBack).setDelay(skip ? 0.5f : 1.5f).onComplete([self] {
      if (self) self->afterPrize();
    });
    if (skip)
      Payout::fanfare();
    else
      self->CoinShowAnimation();
  });
  if (GiftPanel) GiftPanel->setActive(true);
}

void FortuneWheelPanelControl::afterPrize() {
  if (chanceCount >= 2) {
    gf::Ref<FortuneWheelPanelControl> self(this);
    gf::doScale(*transform(), gf::Vec3{1, 1, 1}, 0.5f).onComplete([self] {
      if (self) self->gameObject()->setActive(false);
    });
    return;
  }
  gf::Ref<FortuneWheelPanelControl> self(this);
  scaleTo(SpinAgainButton, 0.9f, 0.25f).setEase(gf::Ease::OutBack).onComplete([self] {
    if (self) scaleTo(self->NoThanksButton, 1, 0.25f).setEase(gf::Ease::OutBack);
  });
}

void FortuneWheelPanelControl::UpdateCoinButtons() { Payout::refreshCoinCounters(); }

void FortuneWheelPanelControl::CoinShowAnimation() {
  Payout::fanfare();
  if (GiftPanel) Payout::flyCoins(*this, Coin, GiftPanel->transform(), coinPanel.get());
}

}  // namespace glassfall
