#include "screens/hud/GamePlayPanelControl.h"

#include "canvas/GameCanvasControl.h"
#include "core/GameFacts.h"
#include "core/GameManager.h"
#include "core/Level_json_manager.h"
#include "core/PrefKeys.h"
#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTweens.h"
#include "services/AdController.h"

namespace glassfall {

namespace {
GameCanvasControl* canvas() { return GameCanvasControl::Instance.get(); }
GameManager* manager() { return GameManager::Instance.get(); }
}  // namespace

void GamePlayPanelControl::onEnable() {
  Instance = this;
  if (!HandPoped && Hand) {
    HandPoped = true;
    gf::doScale(Hand->transform(), gf::Vec3{1, 1, 1}, 0.5f).setEase(gf::Ease::OutBack);
    showTheDrag();
  }
}

// Once in, the hand glides sideways and back, as the finger drags the ball before letting go, until
// the first touch fades it.
void GamePlayPanelControl::showTheDrag() {
  auto* rect = dynamic_cast<gf::RectTransform*>(&Hand->transform());
  if (!rect) return;
  gf::Vec2 home = rect->anchoredPosition();
  gf::Sequence drag = gf::sequence();
  drag.appendInterval(0.6f);
  drag.append(gf::doAnchorPos(*rect, home - gf::Vec2{kHandDragReach, 0}, 0.9f).setEase(gf::Ease::InOutSine));
  drag.appendInterval(0.35f);
  drag.append(gf::doAnchorPos(*rect, home, 0.9f).setEase(gf::Ease::InOutSine));
  drag.setLoops(-1, gf::LoopType::Restart).setId(kHandDragId);
}

void GamePlayPanelControl::onDisable() {
  if (BigRetryButton) BigRetryButton->transform().setLocalScale({0, 0, 0});
}

int GamePlayPanelControl::levelAfterCurrent() {
  int total = manager() ? manager()->TotalLevel : kLevelCount;
  int next = Keys::CurrentLevel.get() + 1;
  return next > total ? 1 : next;
}

void GamePlayPanelControl::update() {
  // The hint has done its work once it has faded.
  if (Hand)
    if (auto* image = Hand->getComponent<gf::Image>();
        image && image->color.a <= 0 && gf::Tweens::isTweening(kHandDragId))
      gf::Tweens::kill(kHandDragId);
  if (!SkipButton) return;
  // Skipping is offered only while the next level is still locked. Before the progress store
  // has loaded, nothing says the next level is open, so the button stays.
  Level_json_manager* progress = Level_json_manager::Instance.get();
  bool nextOpen = progress && progress->GetLevelProgressStatus(levelAfterCurrent()) == 1;
  if (SkipButton->activeSelf() == nextOpen) SkipButton->setActive(!nextOpen);
}

void GamePlayPanelControl::OnPauseButtonPressed() {
  GameCanvasControl::AnimateButtonAndDecide(PauseButton.get(), [this] { Decide("Pause"); });
}

void GamePlayPanelControl::OnSkipButtonPressed() {
  GameCanvasControl::AnimateButtonAndDecide(SkipButton.get(), [this] { Decide("Skip"); });
}

void GamePlayPanelControl::OnRetryButtonPressed() {
  GameCanvasControl::AnimateButtonAndDecide(RetryButton.get(), [this] { Decide("Retry"); });
}

void GamePlayPanelControl::OnBigRetryButtonPressed() {
  GameCanvasControl::AnimateButtonAndDecide(BigRetryButton.get(), [this] { Decide("BigRetry"); });
}

gf::GameObject* GamePlayPanelControl::resolvedPausePanel() const {
  if (pausePanel) return pausePanel.get();
  return canvas() ? canvas()->pausePanel.get() : nullptr;
}

void GamePlayPanelControl::Decide(const std::string& action) {
  if (action == "Pause") {
    gf::Engine::get().time().timeScale = 0;
    if (gf::GameObject* panel = resolvedPausePanel()) {
      gf::doScale(panel->transform(), gf::Vec3{1, 1, 1}, 0.5f).setEase(gf::Ease::OutBack).setUpdate(true);
      panel->setActive(true);
    }
  } else if (action == "Skip") {
    // A level won while the press animated keeps its win; the token is not spent on it.
    if (manager() && manager()->LevelOver && GameManager::allGlassesTaken()) return;
    int tokens = Keys::Skip.get();
    if (tokens > 0) {
      Keys::Skip.set(tokens - 1);
      SkipTheLevel();
    } else {
      // The advert, once watched, pays out through SkipTheLevel; none ready: "No Internet".
      gf::Ref<GamePlayPanelControl> self(this);
      AdController::RequestRewardedVideo("SkipLevel", this, [self] {
        if (self) self->SkipTheLevel();
      });
    }
  } else if (action == "Retry" || action == "BigRetry") {
    if (canvas()) {
      canvas()->ShowGamePlayPanel();
      canvas()->ReloadLevel(action == "Retry");
    }
    if (manager()) {
      manager()->skipHandShown = false;
      manager()->currentLevelRetryNumber += 1;
    }
  }
}

void GamePlayPanelControl::SkipTheLevel() {
  if (manager()) {
    manager()->permitDrop = false;
    manager()->LevelOver = true;
  }
  if (canvas()) {
    canvas()->currentStarCount = 0;
    canvas()->ShowLevelCompletePanel();
  }
}

void GamePlayPanelControl::UpdateGamePlayPanel() {
  if (!Hand) return;
  if (auto* image = Hand->getComponent<gf::Image>())
    gf::tweenFloat(
        gf::Ref<gf::Object>(image), [image] { return image->color.a; }, [image](float a) { image->color.a = a; }, 0.0f,
        0.5f);
}

}  // namespace glassfall
