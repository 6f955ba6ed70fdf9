#include "screens/complete/StarPanelActivity.h"

#include <algorithm>

#include "core/AudioManager.h"
#include "core/GameManager.h"
#include "core/LevelControl.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "pieces/GenerateLiquid.h"
#include "platform/Haptics.h"
#include "screens/complete/LevelCompletePanelControl.h"

namespace glassfall {

namespace {

constexpr int kFinishedLookLayer = 8;  // the wine drops, drawn one by one once the level is over
constexpr const char* kResetId = "StarPanelReset";
constexpr const char* kTimerId = "StarPanelTimer";

bool levelOver() { return GameManager::Instance && GameManager::Instance->LevelOver; }

void vibrate(HapticPulse pulse) {
  if (AudioManager::Instance && AudioManager::Instance->vibrationOn) Haptics::current().pulse(pulse);
}

gf::GameObject* levelSceneContent() {
  LevelControl* level = LevelControl::Instance.get();
  if (!level) return nullptr;
  auto children = level->gameObject()->childObjects();
  return children.empty() ? nullptr : children.front();
}

gf::Tween fadeTo(gf::Graphic* g, float alpha, float duration) {
  gf::Ref<gf::Graphic> ref(g);
  return gf::tweenFloat(
      gf::Ref<gf::Object>(g), [ref] { return ref ? ref->color.a : 0.0f; },
      [ref](float a) {
        if (ref) ref->color.a = a;
      },
      alpha, duration);
}

LevelCompletePanelControl* panelOf(const gf::Ref<gf::GameObject>& panel) {
  if (panel)
    if (auto* c = panel->getComponent<LevelCompletePanelControl>()) return c;
  return LevelCompletePanelControl::Instance.get();
}

}  // namespace

float StarPanelActivity::handOverSeconds(int stamped) { return std::max(0.0f, float(stamped - 1) * 0.3f + 0.4f); }

gf::Transform* StarPanelActivity::burstParent() const { return transform(); }

void StarPanelActivity::finishedLook() {
  if (gf::GameObject* content = levelSceneContent()) content->setActive(true);
  if (gf::Camera* cam = gf::Camera::main()) {
    uint32_t bit = gf::Camera::layerBit(kFinishedLookLayer);
    if (!(cam->cullingMask & bit)) {
      cam->cullingMask |= bit;
      addedCameraLayer_ = true;
    }
  }
  if (gf::GameObject* liquidCamera = gf::GameObject::findWithTag("LiquidCamera"))
    liquidCamera->transform().setPosition({0, 0, 5});
  for (GenerateLiquid* liquid : gf::GameObject::findObjectsOfType<GenerateLiquid>()) liquid->ChangeLiquidParticle();
  // The finished look belongs to this level: the camera outlives the level scene here, so it
  // is put back when the scene goes.
  if (addedCameraLayer_ && !sceneUnloaded_.active())
    sceneUnloaded_ = gf::Engine::get().scenes().sceneUnloaded.subscribe([this](gf::Scene&) { restoreCamera(); });
}

void StarPanelActivity::restoreCamera() {
  if (addedCameraLayer_)
    if (gf::Camera* cam = gf::Camera::main()) cam->cullingMask &= ~gf::Camera::layerBit(kFinishedLookLayer);
  addedCameraLayer_ = false;
  sceneUnloaded_ = {};
}

void StarPanelActivity::stampStar(int j, float delay) {
  gf::Image* star = stars[size_t(j)].get();
  if (!star) return;
  gf::GameObject* sparkle = nullptr;
  if (StarParticle) {
    sparkle = gf::instantiate(StarParticle, burstParent());
    sparkle->setActive(false);
    gf::Vec3 at = star->transform()->position();
    sparkle->transform().setPosition({at.x, at.y, sparkle->transform().position().z});
    bursts_.push_back(gf::Ref<gf::GameObject>(sparkle));
  }
  gf::Ref<gf::GameObject> sparkleRef(sparkle);
  gf::doScale(*star->transform(), gf::Vec3{kStarShownScale, kStarShownScale, 1}, 0.25f)
      .setEase(gf::Ease::Linear)
      .setDelay(delay)
      .onComplete([sparkleRef] {
        if (sparkleRef) sparkleRef->setActive(true);
      });
  fadeTo(star, 1, 0).setDelay(delay).onComplete([] {
    if (AudioManager::Instance && levelOver()) {
      AudioManager::Instance->playSFX("starSFX", 1);
      vibrate(HapticPulse::MediumImpact);
    }
  });
  star->gameObject()->setActive(true);
}

void StarPanelActivity::handOver(int numberOfStar, bool checkLevelOver) {
  gf::Ref<StarPanelActivity> self(this);
  float seconds = checkLevelOver ? handOverSeconds(numberOfStar) : handOverSeconds(3 - numberOfStar);
  // The timer is a scale of the panel to the scale it already has.
  gf::doScale(*transform(), gf::Vec3{1, 1, 1}, seconds)
      .setId(kTimerId)
      .onComplete([self, numberOfStar, checkLevelOver] {
        if (!self) return;
        if (!checkLevelOver) {
          if (auto* panel = panelOf(self->LevelCompletePanel)) panel->DecideBasedOnStarCount(3);
          return;
        }
        if (!levelOver()) {
          self->ResetStarPanel();
          return;
        }
        if (auto* panel = panelOf(self->LevelCompletePanel)) panel->DecideBasedOnStarCount(numberOfStar);
      });
}

void StarPanelActivity::DisplayStar(int numberOfStar) {
  // A reset still shrinking the row from the last level finishes first.
  gf::Tweens::kill(kResetId, true);
  finishedLook();
  int n = std::min(numberOfStar, 3);
  for (int j = 0; j < n; ++j) stampStar(j, 0.3f * float(j));
  handOver(numberOfStar, true);
}

void StarPanelActivity::GiveRestOfTheStars(int numberOfStar) {
  for (int i = std::max(numberOfStar, 0); i <= 2; ++i) stampStar(i, 0.3f * float(i));
  handOver(std::max(numberOfStar, 0), false);
}

void StarPanelActivity::CompleteBadgeAnimation() {
  gf::Image* badge = CompleteBadge.get();
  if (!badge) {
    if (auto* panel = panelOf(LevelCompletePanel)) panel->OpenRestOfThePanel();
    return;
  }
  gf::Ref<StarPanelActivity> self(this);
  gf::Ref<gf::Image> badgeRef(badge);
  gf::doScale(*badge->transform(), gf::Vec3{kBadgeShownScale, kBadgeShownScale, 1}, 0.25f)
      .setEase(gf::Ease::InBack)
      .onComplete([self, badgeRef] {
        if (!self) return;
        AudioManager* audio = AudioManager::Instance.get();
        if (audio) {
          audio->playSFX("BadgeSFX", 1);
          vibrate(HapticPulse::HeavyImpact);
        }
        if (levelOver()) {
          if (audio) audio->playSFX("ConfettiSFX", 1);
          if (self->ConfettiParticle && badgeRef) {
            gf::GameObject* confetti = gf::instantiate(self->ConfettiParticle, self->burstParent());
            confetti->setActive(false);
            gf::Vec3 at = badgeRef->transform()->position();
            // Half a world unit above the badge, as the level's camera measures it.
            float raise = 0;
            if (gf::Camera* cam = gf::Camera::main()) {
              gf::Vec2 w = cam->screenToWorld({at.x, at.y});
              raise = cam->worldToScreen({w.x, w.y + 0.5f}).y - at.y;
            }
            confetti->transform().setPosition({at.x, at.y + raise, confetti->transform().position().z});
            self->bursts_.push_back(gf::Ref<gf::GameObject>(confetti));
            confetti->setActive(true);
          }
        }
        if (auto* panel = panelOf(self->LevelCompletePanel)) panel->OpenRestOfThePanel();
      });
  fadeTo(badge, 1, 0.25f);
  if (gf::Text* text = CompleteBadgeText.get()) fadeTo(text, 1, 0.25f);
  badge->gameObject()->setActive(true);
}

void StarPanelActivity::clearBursts() {
  for (auto& b : bursts_)
    if (b) gf::destroy(b.get());
  bursts_.clear();
}

void StarPanelActivity::ResetStarPanel() {
  gf::Tweens::kill(kTimerId);  // a timeline that has not handed over yet never will
  if (gf::GameObject* content = levelSceneContent()) content->setActive(false);
  gf::Ref<StarPanelActivity> self(this);
  gf::doScale(*transform(), gf::Vec3{0, 0, 1}, 0.25f)
      .setEase(gf::Ease::InBack)
      .setUpdate(true)
      .setId(kResetId)
      .onComplete([self] {
        if (!self) return;
        for (auto& star : self->stars) {
          if (!star) continue;
          gf::Tweens::killTarget(star->transform());
          gf::Tweens::killTarget(star.get());
          star->transform()->setLocalScale({kStarRestScale, kStarRestScale, 1});
          star->color.a = 0;
        }
        if (gf::Image* badge = self->CompleteBadge.get()) {
          gf::Tweens::killTarget(badge->transform());
          gf::Tweens::killTarget(badge);
          badge->transform()->setLocalScale({kBadgeRestScale, kBadgeRestScale, 1});
          badge->color.a = 0;
          if (gf::Text* text = self->CompleteBadgeText.get()) {
            gf::Tweens::killTarget(text);
            text->color.a = 0;
          }
        }
        self->clearBursts();
        self->gameObject()->setActive(false);
        self->transform()->setLocalScale({1, 1, 1});
      });
}

}  // namespace glassfall
