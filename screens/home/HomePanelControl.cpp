#include "screens/home/HomePanelControl.h"

#include "canvas/GameCanvasControl.h"
#include "core/PrefKeys.h"
#include "core/ThemeManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

namespace glassfall {

namespace {

void show(const gf::Ref<gf::GameObject>& go) {
  if (go) go->setActive(true);
}

}  // namespace

void HomePanelControl::onEnable() {
  if (!SpecialBadgeAnimationPlayed && SpecialBadge) {
    gf::Transform& t = SpecialBadge->transform();
    t.setLocalScale({1.75f, 1.75f, 1});
    if (auto* image = SpecialBadge->getComponent<gf::Image>()) {
      image->color = gf::Color{1, 1, 1, 0};
      gf::tweenFloat(
          gf::Ref<gf::Object>(image), [image] { return image->color.a; }, [image](float a) { image->color.a = a; },
          1.0f, 0.25f)
          .setDelay(0.5f);
    }
    gf::doScale(t, 0.8f, 0.25f).setDelay(0.5f).setEase(gf::Ease::InBack);
    SpecialBadge->setActive(true);
    SpecialBadgeAnimationPlayed = true;
  }
  Instance = this;
  if (StoreBadge) StoreBadge->setActive(false);
}

void HomePanelControl::update() {
  gf::GameObject* badge = StoreBadge.get();
  if (!badge) return;
  ThemeManager* themes = ThemeManager::Instance.get();
  bool buyable = themes && (themes->BallCanBeBought || themes->WineCanBeBought || themes->ThemeCanBeBought);
  if (badge->activeSelf() != buyable) badge->setActive(buyable);
}

void HomePanelControl::OnPlayButtonPressed() { AnimateButtonAndDecide(PlayButton.get(), "Play"); }
void HomePanelControl::OnStoreButtonPressed() { AnimateButtonAndDecide(StoreButton.get(), "Store"); }
void HomePanelControl::OnLevelSelectButtonPressed() { AnimateButtonAndDecide(LevelSelectButton.get(), "Level"); }
void HomePanelControl::OnSettingsButtonPressed() { AnimateButtonAndDecide(SettingsButton.get(), "Settings"); }
void HomePanelControl::OnCoinButttonPressed() { AnimateButtonAndDecide(CoinButtton.get(), "Coin"); }
void HomePanelControl::OnWheelButtonPressed() { AnimateButtonAndDecide(WheelButton.get(), "Wheel"); }
void HomePanelControl::OnFreeCoinsButtonPressed() { AnimateButtonAndDecide(FreeCoinsButton.get(), "FreeCoins"); }

void HomePanelControl::AnimateButtonAndDecide(gf::GameObject* button, const std::string& action) {
  if (HomeButtonsLocked) return;  // before any sound or animation
  gf::Ref<HomePanelControl> self(this);
  GameCanvasControl::AnimateButtonAndDecide(button, [self, action] {
    if (self) self->Decide(action);
  });
}

void HomePanelControl::Decide(const std::string& action) {
  GameCanvasControl* canvas = GameCanvasControl::Instance.get();
  if (action == "Play") {
    if (!canvas) return;
    canvas->FromPlayButton = true;
    canvas->OnPlayButtonClicked();
  } else if (action == "Store") {
    // Only a store that opens counts as visited (the level-complete badge reads the key).
    if (!StorePanel) return;
    Keys::LCStoreButtonPressed.set(1);
    show(StorePanel);
  } else if (action == "Level") {
    if (canvas) canvas->OpenLevelPanel();
  } else if (action == "Settings") {
    show(SettingPanel);
  } else if (action == "Coin") {
    show(shopPanel);
  } else if (action == "FreeCoins") {
    show(shopPanel);  // the coin shop holds the free-coins offer
  } else if (action == "Wheel") {
    if (!FortuneWheelPanel) return;
    if (wheelAdvertFirst) wheelAdvertFirst();
    show(FortuneWheelPanel);
  }
  // Any other word: the press alone.
}

}  // namespace glassfall
