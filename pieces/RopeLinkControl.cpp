#include "pieces/RopeLinkControl.h"

#include "core/AudioManager.h"
#include "engine/core/Engine.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"

namespace glassfall {

namespace {
gf::Tween fadeAlpha(gf::Object* target, std::function<float()> get, std::function<void(float)> set) {
  return gf::tweenFloat(gf::Ref<gf::Object>(target), std::move(get), std::move(set), 0, RopeLinkControl::kFadeSeconds);
}

void fadeSprite(gf::GameObject* go) {
  if (auto* sprite = go->getComponent<gf::SpriteRenderer>()) {
    gf::Ref<gf::SpriteRenderer> look(sprite);
    fadeAlpha(
        sprite, [look] { return look->color.a; }, [look](float a) { look->color.a = a; });
  }
}

// Takes the object out of the physics at once (a destroy waits for the end of the frame) and
// destroys it.
void removeNow(gf::GameObject* go) {
  if (auto* body = go->getComponent<gf::Rigidbody2D>()) body->setSimulated(false);
  gf::destroy(go);
}
}  // namespace

void RopeLinkControl::onCollisionEnter2D(const gf::Collision2D& collision) {
  if (collision.gameObject && collision.gameObject->compareTag("Knife")) Cut();
}

void RopeLinkControl::fadeAway() {
  if (going_) return;  // this link, or one already cut away
  going_ = true;
  fadeLeft_ = kFadeSeconds;
  fadeSprite(gameObject());
}

void RopeLinkControl::fixedUpdate() {
  if (fadeLeft_ <= 0) return;
  fadeLeft_ -= gf::Engine::get().time().fixedDeltaTime;
  if (fadeLeft_ <= 1e-4f) removeNow(gameObject());
}

void RopeLinkControl::Cut() {
  if (going_) return;
  going_ = true;
  if (AudioManager::Instance) AudioManager::Instance->playSFX("RopeBreak", 1);
  gf::Transform* parent = transform()->parent();
  removeNow(gameObject());
  if (!parent) return;
  for (size_t i = 0; i < parent->childCount(); ++i) {
    gf::GameObject* child = parent->child(i)->gameObject();
    auto* link = child->getComponent<RopeLinkControl>();
    if (link) {
      link->fadeAway();
    } else {
      fadeSprite(child);
      gf::destroy(child, kFadeSeconds);
    }
  }
  // The rope's own line fades with its links.
  if (auto* line = parent->gameObject()->getComponent<gf::LineRenderer>()) {
    gf::Ref<gf::LineRenderer> lr(line);
    fadeAlpha(
        line, [lr] { return lr->color.a; }, [lr](float a) { lr->color.a = a; });
  }
}

gf::ComponentType RopeLinkControl::fieldTable() {
  return gf::ComponentTypeBuilder<RopeLinkControl>("RopeLinkControl").build();
}

}  // namespace glassfall
