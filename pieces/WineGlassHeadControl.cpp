#include "pieces/WineGlassHeadControl.h"

#include "core/AudioManager.h"
#include "core/GameManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "pieces/BallControl.h"
#include "pieces/WineGlassControl.h"
#include "platform/Haptics.h"

namespace glassfall {

namespace {
bool panelNotActive(const gf::Ref<GameManager>& manager) { return !manager || manager->levelCompletePanelNotActive; }
void disableColliders(gf::GameObject* go) {
  if (!go) return;
  for (auto* c : go->getComponents<gf::Collider2D>()) c->setEnabled(false);
}
}  // namespace

gf::GameObject* WineGlassHeadControl::glass() const { return gameObject()->parentObject(); }

void WineGlassHeadControl::onEnable() { availableToPlaySFX = false; }

void WineGlassHeadControl::start() {
  if (!liquidGenerator || !glass()) return;
  // Every glass, face glass or not, pours at the same height: a face glass is this same glass
  // with a face drawn over it, and any lower would start the drops inside the bowl's solid floor,
  // out of which the physics pushes them downward, outside the glass.
  gf::Vec3 at = glass()->transform().position() + gf::Vec3{0, kPourHeight, 0};
  gf::instantiate(liquidGenerator, at)->setActive(true);
}

void WineGlassHeadControl::update() {
  if (availableToPlaySFX) return;
  availableTime += gf::Engine::get().time().deltaTime;
  if (availableTime > 1.0f) {
    availableToPlaySFX = true;
    availableTime = 0;
  }
}

void WineGlassHeadControl::onCollisionEnter2D(const gf::Collision2D& collision) { rimHit(collision.gameObject); }
void WineGlassHeadControl::onTriggerEnter2D(gf::Collider2D& other) { rimHit(other.gameObject()); }

void WineGlassHeadControl::rimHit(gf::GameObject* other) {
  if (!other) return;
  // Messages from the glass body's own colliders reach the rim's parent, not here.
  AudioManager* audio = AudioManager::Instance.get();
  if (availableToPlaySFX && audio && panelNotActive(manager)) {
    availableToPlaySFX = false;
    audio->playSFX("BallHitGlass", 1);
    if (audio->vibrationOn) Haptics::current().pulse(HapticPulse::LightImpact);
  }
  if (taken) return;
  if (other->compareTag("Platform") || other->compareTag("Ground") || other->compareTag("Spring")) {
    DestroyWineGlass();
  } else if (other->compareTag("Ball")) {
    auto* ball = other->getComponent<BallControl>();
    if (ball && ball->Grounded) DestroyWineGlass();
  }
}

void WineGlassHeadControl::DestroyWineGlass() {
  AudioManager* audio = AudioManager::Instance.get();
  if (audio && panelNotActive(manager)) {
    audio->playSFX("GlassBreak", 1);
    if (audio->vibrationOn) Haptics::current().pulse(HapticPulse::Success);
  }
  gf::GameObject* body = glass();
  if (body) {
    if (auto* rb = body->getComponent<gf::Rigidbody2D>()) {
      rb->setVelocity({0, 0});
      rb->setAngularVelocity(0);
      rb->setBodyType(gf::RigidbodyType2D::Kinematic);
    }
    if (auto* sprite = body->getComponent<gf::SpriteRenderer>()) sprite->setEnabled(false);
    auto* control = body->getComponent<WineGlassControl>();
    if (control && control->BossGlass && control->newFace) control->newFace->setActive(false);
    const gf::Prefab& burst = GlassBreakAnimations[gf::Random::range(0, 2)];
    if (burst) {
      gf::GameObject* shards = gf::instantiate(burst, body->transform().position());
      shards->transform().setRotation(body->transform().rotation());
      shards->setActive(true);
    }
  }
  disableColliders(gameObject());
  disableColliders(body);
  if (body && body->transform().child(1)) disableColliders(body->transform().child(1)->gameObject());
  taken = true;
  if (manager) manager->checkNextLevel();
}

void WineGlassHeadControl::CheckLevelOver() {
  if (manager) manager->checkNextLevel();
}

}  // namespace glassfall
