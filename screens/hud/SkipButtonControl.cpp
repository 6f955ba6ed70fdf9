#include "screens/hud/SkipButtonControl.h"

#include <string>

#include "canvas/GameCanvasControl.h"
#include "core/GameManager.h"
#include "core/PrefKeys.h"
#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/Translations.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace glassfall {

namespace {
constexpr const char* kBob = "HandAnimation";
constexpr const char* kShowTimer = "HandShowTimer";
constexpr const char* kFade = "HandFadeAway";
constexpr float kHintSeconds = 3.0f;
}  // namespace

void SkipButtonControl::onEnable() {
  if (!handPositionTaken && HandImage) {
    handPosition = HandImage->transform().localPosition();
    handPositionTaken = true;
  }
  UpdateSkipButton();
}

void SkipButtonControl::UpdateSkipButton() {
  int tokens = Keys::Skip.get();
  if (tokens != 0) {
    if (videoImage) videoImage->setActive(false);
    if (SkipCurrencyImage) {
      if (SkipCount) SkipCount->text = gf::Translations::current().number(tokens);
      SkipCurrencyImage->setActive(true);
    }
  } else {
    if (videoImage) videoImage->setActive(true);
    if (SkipCurrencyImage) SkipCurrencyImage->setActive(false);
  }
}

void SkipButtonControl::showHand() {
  TouchDetectedAfterHandShown = false;
  gf::Tweens::kill(kBob);
  gf::Tweens::kill(kShowTimer);
  gf::Tweens::kill(kFade);
  // The three seconds count from this showing, not from an earlier one still on screen.
  TimerAfterHandShown = 0;
  activateTimer = true;
  if (!HandImage) return;
  gf::Transform& hand = HandImage->transform();
  hand.setLocalPosition(handPosition);
  if (auto* image = HandImage->getComponent<gf::Image>()) image->color.a = 1;
  gf::doLocalMoveY(hand, handPosition.y + 10, 0.5f).setLoops(-1, gf::LoopType::Yoyo).setId(kBob).setDelay(0.25f);
  gf::Ref<gf::GameObject> target(HandImage.get());
  gf::doScale(hand, gf::Vec3{1, 1, 1}, 0.25f).setId(kShowTimer).onComplete([target] {
    if (target) target->setActive(true);
  });
}

void SkipButtonControl::fadeHandAway() {
  if (!HandImage) return;
  auto* image = HandImage->getComponent<gf::Image>();
  gf::Ref<gf::GameObject> target(HandImage.get());
  gf::Vec3 home = handPosition;
  auto putAway = [target, home] {
    if (!target) return;
    target->transform().setLocalPosition(home);
    target->setActive(false);
    if (auto* img = target->getComponent<gf::Image>()) img->color.a = 1;
  };
  if (!image) {
    putAway();
    return;
  }
  gf::tweenFloat(
      gf::Ref<gf::Object>(image), [image] { return image->color.a; }, [image](float a) { image->color.a = a; }, 0.0f,
      0.25f)
      .setId(kFade)
      .onComplete(putAway);
}

void SkipButtonControl::update() {
  GameManager* gm = GameManager::Instance.get();
  int retries = gm ? gm->currentLevelRetryNumber : 0;

  if (gm && retries > 1 && !gm->skipHandShown) {
    gm->skipHandShown = true;
    showHand();
  }
  if (retries <= 1) {
    gf::Tweens::kill(kBob);
    gf::Tweens::kill(kShowTimer);
    TouchDetectedAfterHandShown = false;
    // Once is enough: a hand already hidden or already fading is left alone.
    if (HandImage && HandImage->activeSelf() && !gf::Tweens::isTweening(kFade)) fadeHandAway();
  }

  if (activateTimer) TimerAfterHandShown += gf::Engine::get().time().deltaTime;

  if (GameCanvasControl::Instance && GameCanvasControl::Instance->TouchDetected)
    TouchDetectedAfterHandShown = true;
  else if (!TouchDetectedAfterHandShown)
    return;

  if (TimerAfterHandShown < kHintSeconds) return;

  activateTimer = false;
  TimerAfterHandShown = 0;
  gf::Tweens::kill(kBob);
  fadeHandAway();
}

}  // namespace glassfall
