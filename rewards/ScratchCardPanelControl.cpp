#include "rewards/ScratchCardPanelControl.h"

#include <cmath>
#include <vector>

#include "canvas/GameCanvasControl.h"
#include "core/AudioManager.h"
#include "core/PrefKeys.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/Translations.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "rewards/Payout.h"
#include "rewards/ScratchCardManager.h"
#include "rewards/ScratchCell.h"
#include "services/AdvertRequest.h"

namespace glassfall {

namespace {

constexpr const char* kNoThanksId = "NoThanksAnim";

void show(const gf::Ref<gf::GameObject>& go, bool on) {
  if (go) go->setActive(on);
}
void scaleNow(const gf::Ref<gf::GameObject>& go, float s) {
  if (go) go->transform().setLocalScale({s, s, 1});
}
gf::Tween scaleTo(const gf::Ref<gf::GameObject>& go, float s, float duration) {
  if (!go) return {};
  return gf::doScale(go->transform(), gf::Vec3{s, s, 1}, duration);
}

}  // namespace

int ScratchCardPanelControl::prizeFor(int r) {
  if (r <= 2) return 0;
  if (r == 3) return 1;
  if (r <= 6) return 2;
  if (r <= 10) return 3;
  if (r <= 14) return 4;
  if (r <= 17) return 5;
  if (r <= 19) return 6;
  return 7;
}

// ---- Opening and closing ----

void ScratchCardPanelControl::onEnable() {
  Instance = this;
  if (Panel && !panelPlaced_) {
    panelPlaced_ = true;
    panelHome_ = Panel->transform().localPosition();
  }
  if (Initiated) {
    permitScratch = true;
    resetScratchCard();
    return;
  }
  Initiated = true;
  InitiateScratchCard();
}

void ScratchCardPanelControl::InitiateScratchCard() {
  if (ScratchCard && GiftPanel)
    for (int i = 0; i < 6; ++i) {
      gf::GameObject* cell = gf::instantiate(GiftPanel, &ScratchCard->transform());
      cell->name += std::to_string(i);
      cell->transform().setLocalScale({1, 1, 1});
      cell->setActive(true);
      cells_.emplace_back(cell->getComponent<ScratchCell>());
    }
  AssignPrize();
  permitScratch = true;
}

void ScratchCardPanelControl::onDisable() {
  // A card still sliding when the panel closes would come back off the screen next time.
  if (Panel && panelPlaced_) {
    gf::Tweens::killTarget(&Panel->transform());
    Panel->transform().setLocalPosition(panelHome_);
  }
  numberOfScratched = 0;
  scaleNow(NothanksButton, 0);
  show(ScratchAgainButton, false);
  permitScratch = true;
  resetScratchCard();
}

void ScratchCardPanelControl::resetScratchCard() {
  if (SCM) SCM->ResetScratch();
  progress = 0;
  scratchCardRevealed = false;
  AssignPrize();
}

// ---- The card ----

ScratchCell* ScratchCardPanelControl::cell(int index) const {
  return index >= 0 && size_t(index) < cells_.size() ? cells_[size_t(index)].get() : nullptr;
}

void ScratchCardPanelControl::fillCell(int index, int prize) {
  ScratchCell* c = cell(index);
  if (!c) return;
  const bool skip = isSkipPrize(prize);
  c->show(gf::Translations::current().number(skip ? prizeSkip[size_t(prize)] : prizeMoney[size_t(prize)]), skip);
}

void ScratchCardPanelControl::AssignPrize() {
  show(ScratchSurface, true);
  prizeIndex = prizeFor(gf::Random::range(1, 21));
  firstPlace_ = gf::Random::range(0, 3);
  secondPlace_ = gf::Random::range(3, 6);
  fillCell(firstPlace_, prizeIndex);
  fillCell(secondPlace_, prizeIndex);
  std::vector<int> decoys;
  for (int i = 0; i < 8; ++i)
    if (i != prizeIndex) decoys.push_back(i);
  for (int k = 0; k < 7; ++k) std::swap(decoys[size_t(k)], decoys[size_t(gf::Random::range(k, 7))]);
  size_t next = 0;
  for (int cell = 0; cell < 6; ++cell) {
    if (cell == firstPlace_ || cell == secondPlace_) continue;
    fillCell(cell, decoys[next++]);
  }
  for (const gf::Ref<ScratchCell>& c : cells_)
    if (c) {
      c->transform()->setLocalRotation(0);
      c->transform()->setLocalScale({1, 1, 1});
    }
}

void ScratchCardPanelControl::update() {
  progress = SCM ? SCM->ErasePercent : 0;
  if (progress >= kRevealPercent && !scratchCardRevealed) {
    scratchCardRevealed = true;
    RevealScratchCard();
  }
  if (SCM) SCM->PermitScratch = permitScratch;
  if (SkipPanel) SkipPanel->text = gf::Translations::current().number(Keys::Skip.get());
}

void ScratchCardPanelControl::RevealScratchCard() {
  numberOfScratched += 1;
  show(ScratchSurface, false);
  highlight(firstPlace_, false);
  highlight(secondPlace_, true);
}

void ScratchCardPanelControl::highlight(int index, bool last) {
  ScratchCell* c = cell(index);
  if (!c) {
    if (last) GiveGift();
    return;
  }
  gf::Transform& t = *c->transform();
  gf::Sequence wiggle = gf::sequence();
  for (float z : {10.0f, -10.0f, 10.0f, -10.0f, 0.0f}) wiggle.append(gf::doLocalRotate(t, z, 0.15f));
  gf::Sequence pulse = gf::sequence();
  pulse.appendInterval(0.25f);
  pulse.append(gf::doScale(t, 1.1f, 0.25f));
  pulse.append(gf::doScale(t, 1.0f, 1.0f)).join(wiggle);
  if (last) {
    gf::Ref<ScratchCardPanelControl> self(this);
    pulse.onComplete([self] {
      if (self) self->GiveGift();
    });
  }
}

// ---- The prize ----

void ScratchCardPanelControl::GiveGift() {
  const size_t prize = size_t(prizeIndex);
  const bool skip = Payout::storePrize(prizeMoney[prize], prizeSkip[prize], GiftGivingText.get(), GiftGivingCoin.get());
  gf::Ref<ScratchCardPanelControl> self(this);
  scaleTo(GiftGivingPanel, 1, 0.25f).setEase(gf::Ease::OutBack).onComplete([self, skip] {
    if (!self) return;
    scaleTo(self->GiftGivingPanel, 0, 0.25f).setEase(gf::Ease::InBack).setDelay(skip ? 0.5f : 1.5f).onComplete([self] {
      if (!self) return;
      if (self->numberOfScratched <= 1) {
        self->AvailTheScratchCardAgain();
        return;
      }
      gf::doScale(*self->transform(), gf::Vec3{1, 1, 1}, 0.5f).onComplete([self] {
        if (self) self->gameObject()->setActive(false);
      });
    });
    if (skip)
      Payout::fanfare();
    else
      self->CoinShowAnimation();
  });
  show(GiftGivingPanel, true);
}

void ScratchCardPanelControl::AvailTheScratchCardAgain() {
  if (!Panel) return;
  const float w = float(gf::Engine::get().screenWidth());
  gf::Ref<ScratchCardPanelControl> self(this);
  gf::doMoveX(Panel->transform(), -w, 0.5f).setEase(gf::Ease::InBack).onComplete([self, w] {
    if (!self || !self->Panel) return;
    self->resetScratchCard();
    self->permitScratch = false;
    show(self->ScratchAgainButton, true);
    gf::Transform& t = self->Panel->transform();
    gf::Vec3 p = t.position();
    t.setPosition({1.5f * w, p.y, p.z});
    self->resetScratchCard();
    gf::doMoveX(t, std::trunc(w / 2), 0.5f).setEase(gf::Ease::OutBack).onComplete([self] {
      if (self) scaleTo(self->NothanksButton, 0.9f, 0.25f).setDelay(0.5f).setId(kNoThanksId);
    });
  });
}

void ScratchCardPanelControl::OnScratchAgainButtonPressed() {
  if (AudioManager::Instance) AudioManager::Instance->PlayButtonSFX(false);
  gf::Ref<ScratchCardPanelControl> self(this);
  AdvertRequest::ask("ScratchAgain", this, [self] {
    if (self) self->GiveAnotherScratch();
  });
}

void ScratchCardPanelControl::OnNoThanksButtonPressed() {
  gf::Ref<ScratchCardPanelControl> self(this);
  GameCanvasControl::AnimateButtonAndDecide(NothanksButton.get(), [self] {
    if (self) self->gameObject()->setActive(false);
  });
}

void ScratchCardPanelControl::GiveAnotherScratch() {
  gf::Tweens::kill(kNoThanksId);
  show(ScratchAgainButton, false);
  scaleTo(NothanksButton, 0, 0.25f).setEase(gf::Ease::InBack);
  permitScratch = true;
}

void ScratchCardPanelControl::UpdateCoinButtons() { Payout::refreshCoinCounters(); }

void ScratchCardPanelControl::CoinShowAnimation() {
  Payout::fanfare();
  if (GiftGivingPanel) Payout::flyCoins(*this, Coin, GiftGivingPanel->transform(), CoinPanel.get());
}

}  // namespace glassfall
