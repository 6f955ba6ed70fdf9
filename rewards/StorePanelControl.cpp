#include "rewards/StorePanelControl.h"

#include "core/AudioManager.h"
#include "core/ThemeManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "screens/complete/LevelCompletePanelControl.h"
#include "screens/complete/ShowCoin.h"
#include "screens/home/HomePanelControl.h"

namespace glassfall {

namespace {

void showBadge(const gf::Ref<gf::GameObject>& badge, bool on) {
  if (badge && badge->activeSelf() != on) badge->setActive(on);
}

void tint(const gf::Ref<gf::GameObject>& tab, gf::Color c) {
  if (auto* image = tab ? tab->getComponent<gf::Image>() : nullptr) image->color = c;
}

ShowCoin* counterOf(const gf::Ref<gf::GameObject>& button) {
  return button ? button->getComponentInChildren<ShowCoin>(true) : nullptr;
}

}  // namespace

void StorePanelControl::onEnable() {
  Instance = this;
  selectedPanel_ = 1;
  UpdateButtonPanel();
}

void StorePanelControl::update() {
  ThemeManager* themes = ThemeManager::Instance.get();
  showBadge(BallSelectBadge, themes && themes->BallCanBeBought);
  showBadge(WineSelectBadge, themes && themes->WineCanBeBought);
  showBadge(ThemeBadge, themes && themes->ThemeCanBeBought);
}

void StorePanelControl::UpdateButtonPanel() {
  if (selectedPanel_ < 1 || selectedPanel_ > 3) return;
  const gf::Ref<gf::GameObject>* tabs[3] = {&BallSelectButton, &WineSelectButton, &ThemeButton};
  const gf::Ref<gf::GameObject>* pages[3] = {&BallSelectPanel, &WineColorSelectPanel, &ThemeSelecPanel};
  for (int i = 0; i < 3; ++i) {
    bool selected = i + 1 == selectedPanel_;
    tint(*tabs[i], selected ? SelectionButtonColor : gf::Color::white());
    if (*pages[i]) (*pages[i])->setActive(selected);
  }
}

void StorePanelControl::OnBallSelectButtonPressed() { AnimateButtonAndDecide(BallSelectButton.get(), "BallSelect"); }
void StorePanelControl::OnWineSelectButtonPressed() { AnimateButtonAndDecide(WineSelectButton.get(), "WineSelect"); }
void StorePanelControl::OnThemeButtonPressed() { AnimateButtonAndDecide(ThemeButton.get(), "ThemeSelect"); }
void StorePanelControl::OnBackButtonPressed() { AnimateButtonAndDecide(BackButton.get(), "Back"); }
void StorePanelControl::OnCoinButtonPressed() { AnimateButtonAndDecide(CoinButton.get(), "Coin"); }

void StorePanelControl::AnimateButtonAndDecide(gf::GameObject* GivenButton, const std::string& action) {
  if (!GivenButton) return;
  gf::Transform& t = GivenButton->transform();
  if (gf::Tweens::isTweening(&t)) return;
  if (AudioManager::Instance) AudioManager::Instance->PlayButtonSFX(false);
  const float s = t.localScale().x;
  gf::Ref<StorePanelControl> self(this);
  gf::Sequence press = gf::sequence();
  press.append(gf::doScale(t, gf::Vec3{0.9f * s, 0.9f * s, 0.9f * s}, 0.1f));
  press.appendCallback([self, action] {
    if (!self) return;
    if (action == "BallSelect") self->selectedPanel_ = 1;
    if (action == "WineSelect") self->selectedPanel_ = 2;
    if (action == "ThemeSelect") self->selectedPanel_ = 3;
    self->UpdateButtonPanel();
  });
  press.append(gf::doScale(t, gf::Vec3{s, s, s}, 0.1f));
  press.append(gf::doScale(t, gf::Vec3{s, s, s}, 0).setDelay(0.1f));
  press.setUpdate(true).onComplete([self, action] {
    if (!self) return;
    if (action == "Back") self->gameObject()->setActive(false);
    if (action == "Coin" && self->shopPanel) self->shopPanel->setActive(true);
  });
}

void StorePanelControl::UpdateCoinButtons() {
  if (ShowCoin* counter = counterOf(CoinButton)) startRoutine(counter->IncreaseCoinToShow(1));
  if (HomePanel)
    if (auto* home = HomePanel->getComponent<HomePanelControl>())
      if (ShowCoin* c = counterOf(home->CoinButtton)) c->ShowImmediate();
  if (levelCompletePanel)
    if (auto* complete = levelCompletePanel->getComponent<LevelCompletePanelControl>())
      if (ShowCoin* c = counterOf(complete->CoinButton)) c->ShowImmediate();
}

}  // namespace glassfall
