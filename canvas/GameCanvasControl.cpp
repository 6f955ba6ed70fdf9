#include "canvas/GameCanvasControl.h"

#include <chrono>
#include <cstdint>
#include "core/GameFacts.h"
#include "core/PersistentInstance.h"

#include "canvas/DateTicks.h"
#include "core/AudioManager.h"
#include "core/GameManager.h"
#include "core/LevelControl.h"
#include "core/LevelEvents.h"
#include "core/LevelProgress.h"
#include "core/PrefKeys.h"
#include "core/ThemeManager.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/Translations.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace glassfall {

namespace {
void setActive(const gf::Ref<gf::GameObject>& go, bool on) {
  if (go) go->setActive(on);
}
gf::Button* buttonOf(const gf::Ref<gf::GameObject>& go) { return go ? go->getComponent<gf::Button>() : nullptr; }
int activeScene() { return gf::Engine::get().scenes().activeSceneIndex(); }
}  // namespace

float GameCanvasControl::cameraSizeFor(int width, int height) {
  float r = float(height) / float(width);
  return r > 1.7777778f ? r * 5.0f / 1.7777778f : 5.0f;
}

void GameCanvasControl::FitCamera() {
  fittedScreen_ = gf::Engine::get().screenSizeVersion();
  if (gf::Camera* cam = gf::Camera::main())
    cam->orthographicSize = cameraSizeFor(gf::Screen::width(), gf::Screen::height());
}

void GameCanvasControl::awake() {
  gf::Engine::get().setTargetFrameRate(60);
  duplicate_ = !claimPersistentInstance(Instance, this);
  if (duplicate_) return;
  FitCamera();
  LevelEvents::lost.subscribe(this, [this] { OpenRetryButton(); });
  LevelEvents::won.subscribe(this, [this](int stars) { currentStarCount = stars; });
  LevelEvents::completeDue.subscribe(this, [this] { ShowLevelCompletePanel(); });
  ThemeManager::canvasShowsStartScene = [] {
    return Instance ? Instance->startScene : gf::Engine::get().scenes().activeSceneIndex() == 0;
  };
}

void GameCanvasControl::onEnable() {
  if (duplicate_) return;
  sceneLoaded_ = gf::Engine::get().scenes().sceneLoaded.subscribe([this](gf::Scene&) { onSceneLoaded(); });
}

void GameCanvasControl::onDisable() { sceneLoaded_ = {}; }

void GameCanvasControl::onSceneLoaded() {
  if (GameManager::Instance) GameManager::Instance->LevelOver = false;
  if (activeScene() != 0 && FromPlayButton) {
    FromPlayButton = false;
    ShowGamePlayPanel();
  }
  FitCamera();
  if (levelNumberText)
    if (auto* text = levelNumberText->getComponent<gf::Text>())
      text->text = gf::Translations::current().format("LEVEL {0}", {activeScene()});
}

void GameCanvasControl::RebuildScreens(const std::string& reopen) {
  reopenAfterRebuild_ = reopen;
  if (Instance) {
    // Its panels with it; the managers stay. The old canvas must be gone before the new one is
    // built (the new panels claim the single-instance slots the old ones hold): asked during a
    // frame, it goes at the frame's end, before the next frame loads the scene; asked between
    // frames (tools, tests), it goes now.
    gf::Engine& engine = gf::Engine::get();
    if (engine.inFrame())
      gf::destroy(Instance->gameObject());
    else
      engine.destroyImmediate(Instance->gameObject());
    Instance = nullptr;
  }
  gf::Engine::get().scenes().loadScene(0);  // the start scene builds the canvas anew
}

void GameCanvasControl::start() {
  if (duplicate_) return;
  if (!reopenAfterRebuild_.empty()) {
    if (gf::Transform* panel = transform()->find(reopenAfterRebuild_)) panel->gameObject()->setActive(true);
    reopenAfterRebuild_.clear();
  }
  if (Keys::sysString.get().empty() || !DateTicks::parse(Keys::sysString.get())) {
    SaveCurrentTime();
    return;
  }
  if (CalculateTimeSpan() >= 18.0) {
    if (lockHomeButtons) lockHomeButtons();
    SaveCurrentTime();
    invoke("ActivateHomePanelWheel", 1.25f, [this] { ActivateHomePanelWheel(); });
  }
}

void GameCanvasControl::update() {
  // A window that changes size refits the camera at once, in a level too.
  if (!duplicate_ && gf::Engine::get().screenSizeVersion() != fittedScreen_) FitCamera();
  if (LevelControl::Instance) BallPanelActivity();
  startScene = activeScene() == 0;
}

namespace {
// The shared press: ignored while the button still animates; the click; down to `depth` of its
// scale and back on unscaled time, an optional hold, then the action.
void animatedPress(gf::GameObject* button, float depth, float hold, std::function<void()> action) {
  if (!button) return;
  gf::Transform* t = &button->transform();
  if (gf::Tweens::isTweening(t)) return;
  if (AudioManager::Instance) AudioManager::Instance->PlayButtonSFX(false);
  float initial = t->localScale().x;
  gf::Sequence press = gf::sequence();
  press.append(gf::doScale(*t, gf::Vec3{depth * initial, depth * initial, depth * initial}, 0.1f));
  press.append(gf::doScale(*t, gf::Vec3{initial, initial, initial}, 0.1f));
  if (hold > 0) press.append(gf::doScale(*t, gf::Vec3{initial, initial, initial}, 0.0f).setDelay(hold));
  press.setUpdate(true).onComplete(std::move(action));
}
}  // namespace

void GameCanvasControl::AnimateButtonAndDecide(gf::GameObject* GivenButton, std::function<void()> action) {
  animatedPress(GivenButton, 0.9f, 0.1f, std::move(action));
}

void GameCanvasControl::AnimateButtonPress(gf::GameObject* GivenButton, std::function<void()> action) {
  animatedPress(GivenButton, 0.95f, 0.0f, std::move(action));
}

void GameCanvasControl::ShowGamePlayPanel() {
  setActive(pausePanel, false);
  setActive(GamePanel, true);
  setActive(HomePanel, false);
  setActive(LevelCompletePanel, false);
}

void GameCanvasControl::ShowHomePanel() {
  setActive(pausePanel, false);
  setActive(GamePanel, false);
  setActive(HomePanel, true);
  setActive(LevelCompletePanel, false);
}

void GameCanvasControl::ShowLevelCompletePanel() {
  setActive(pausePanel, false);
  CloseRetryButton(false);
  setActive(GamePanel, false);
  setActive(HomePanel, false);
  setActive(LevelPanel, false);
  setActive(LevelSetPanel, false);
  setActive(LevelCompletePanel, true);
}

void GameCanvasControl::OpenLevelPanel() { setActive(LevelSetPanel, true); }

void GameCanvasControl::CloseLevelPanel() {
  setActive(LevelPanel, false);
  setActive(LevelSetPanel, false);
  gf::Engine::get().time().timeScale = 1;
}

void GameCanvasControl::CloseLevelButtonForButton() {
  if (auto* b = buttonOf(RetryButtonBig)) b->interactable = false;
  if (RetryButtonBig) RetryButtonBig->transform().setLocalScale({0, 0, 0});
  setActive(RetryButtonSmall, true);
  setActive(LevelPanel, false);
  setActive(LevelSetPanel, false);
}

void GameCanvasControl::OnPlayButtonClicked() {
  if (LoadStoredLevel() == 0) FromPlayButton = false;  // nothing loads: the home screen stays
}

int GameCanvasControl::LoadStoredLevel() {
  const int stored = Keys::CurrentLevel.get();
  const int total = GameManager::Instance ? GameManager::Instance->TotalLevel : kLevelCount;
  const int level = GameManager::levelOfStored(stored, total);
  if (level != stored) Keys::CurrentLevel.set(level);
  auto& scenes = gf::Engine::get().scenes();
  if (!scenes.canLoadScene(level)) {
    ShowComingSoonMessage();
    return 0;
  }
  scenes.loadScene(level);
  return level;
}

void GameCanvasControl::ShowComingSoonMessage() {
  Show_iOS_Native_Dialouge("Coming soon", "More levels are on the way! Stay tuned.", "Ok", false);
}

void GameCanvasControl::OpenRetryButton() {
  if (!GameManager::Instance || !GameManager::Instance->LevelOver) return;
  if (auto* b = buttonOf(RetryButtonBig)) b->interactable = true;
  setActive(RetryButtonSmall, false);
  if (RetryButtonBig)
    gf::doScale(RetryButtonBig->transform(), gf::Vec3{1, 1, 1}, 0.25f).setEase(gf::Ease::OutBack).setId("RetryOpen");
  LevelEvents::failed.emit(activeScene());
}

void GameCanvasControl::CloseRetryButton(bool) {
  gf::Tweens::kill("RetryOpen");
  setActive(RetryButtonSmall, true);
  if (auto* b = buttonOf(RetryButtonBig)) b->interactable = false;
  if (RetryButtonBig) gf::doScale(RetryButtonBig->transform(), gf::Vec3{0, 0, 0}, 0.25f).setEase(gf::Ease::InBack);
}

void GameCanvasControl::OnRetryButtonClicked() { ReloadLevel(false); }

void GameCanvasControl::ReloadLevel(bool fromButton) {
  int current = Keys::CurrentLevel.get();
  if (fromButton) {
    if (!(GameManager::Instance && GameManager::Instance->LevelOver)) LevelEvents::failed.emit(current);
    LevelEvents::started.emit(current);
  } else {
    LevelEvents::started.emit(activeScene());
  }
  // A level scene is up, so a level that cannot load sends the player home.
  if (LoadStoredLevel() == 0) gf::Engine::get().scenes().loadScene(0);
  CloseRetryButton(true);
  if (GameManager::Instance) GameManager::Instance->permitDrop = true;
}

void GameCanvasControl::OnNextButtonCliked() {
  GameManager* manager = GameManager::Instance.get();
  if (!manager) return;
  manager->permitDrop = true;
  int level = LoadStoredLevel();
  if (level == 0) {
    // The next level has not shipped yet: home, where the message waits, and the progress stays
    // on that level for when it comes.
    gf::Engine::get().scenes().loadScene(0);
    return;
  }
  LevelEvents::started.emit(level);
}

void GameCanvasControl::BallPanelActivity() {
  LevelControl* level = LevelControl::Instance.get();
  if (!BallPanel || !level) return;
  auto children = BallPanel->childObjects();
  for (gf::GameObject* c : children) c->setActive(false);
  int n = level->numberOfBall, d = level->ballDropped;
  ThemeManager* themes = ThemeManager::Instance.get();
  for (int i = 0; i < n && i < int(children.size()); ++i) {
    auto* image = children[i]->getComponent<gf::Image>();
    if (image) {
      int entry = n - 1 - i;
      if (themes && entry >= 0 && entry < 5) image->sprite = themes->BallSprite[entry];
      image->color = gf::Color{1, 1, 1, 1};
    }
    children[i]->setActive(true);
  }
  for (int i = n - 1; i >= n - d && i >= 0; --i)
    if (i < int(children.size()))
      if (auto* image = children[i]->getComponent<gf::Image>()) image->color = gf::Color{1, 1, 1, 0.5f};
}

void GameCanvasControl::OnTouchDetect() {
  TouchDetected = true;
  if (HandHint)
    if (auto* image = HandHint->getComponent<gf::Image>())
      gf::tweenFloat(
          gf::Ref<gf::Object>(image), [image] { return image->color.a; }, [image](float a) { image->color.a = a; },
          0.0f, 0.5f);
}

void GameCanvasControl::OnTouchNotDetect() { TouchDetected = false; }

void GameCanvasControl::OpenReviewPanel() {
  if (showReview) showReview();
}

void GameCanvasControl::Show_iOS_Native_Dialouge(const std::string& title, const std::string& message,
                                                 const std::string& actionName, bool) {
  if (showMessage) showMessage(title, message, actionName);
}

void GameCanvasControl::OnHomeLevelSelectButtonPressed() {
  AnimateButtonAndDecide(HomeButtonLevelSelect.get(), [this] { setActive(LevelSetPanel, false); });
}

void GameCanvasControl::OnBackButtonPressed() {
  AnimateButtonAndDecide(BackButtonLevelSelect.get(), [this] {
    setActive(LevelPanel, false);
    setActive(LevelSetPanel, true);
  });
}

void GameCanvasControl::SaveCurrentTime() { Keys::sysString.set(DateTicks::format(DateTicks::now())); }

double GameCanvasControl::CalculateTimeSpan() const {
  auto stored = DateTicks::parse(Keys::sysString.get());
  if (!stored) return 0;
  return DateTicks::hoursBetween(*stored, DateTicks::now());
}

void GameCanvasControl::ActivateHomePanelWheel() {
  if (openBonusWheel) openBonusWheel();
}

}  // namespace glassfall
