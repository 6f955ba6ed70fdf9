#include "pieces/RopeLinkControl.h"

#include "core/AudioManager.h"
#include "engine/physics/Collision2D.h"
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

// Fades the object's sprite out, then destroys the object.
void fadeOut(gf::GameObject* go) {
  auto* sprite = go->getComponent<gf::SpriteRenderer>();
  if (!sprite) return gf::destroy(go, RopeLinkControl::kFadeSeconds);
  gf::Ref<gf::GameObject> self(go);
  gf::Ref<gf::SpriteRenderer> look(sprite);
  fadeAlpha(sprite, [look] { return look->color.a; }, [look](float a) { look->color.a = a; }).onComplete([self] {
    if (self) gf::destroy(self.get());
  });
}
}  // namespace

void RopeLinkControl::onCollisionEnter2D(const gf::Collision2D& collision) {
  if (collision.gameObject && collision.gameObject->compareTag("Knife")) Cut();
}

void RopeLinkControl::Cut() {
  if (going_) return;
  going_ = true;
  if (AudioManager::Instance) AudioManager::Instance->playSFX("RopeBreak", 1);
  gf::Transform* parent = transform()->parent();
  gf::destroy(gameObject());
  if (!parent) return;
  for (size_t i = 0; i < parent->childCount(); ++i) {
    gf::GameObject* child = parent->child(i)->gameObject();
    auto* link = child->getComponent<RopeLinkControl>();
    if (link && link->going_) continue;  // this link, or one already cut away
    if (link) link->going_ = true;
    fadeOut(child);
  }
  // The rope's own line fades with its links.
  if (auto* line = parent->gameObject()->getComponent<gf::LineRenderer>()) {
    gf::Ref<gf::LineRenderer> lr(line);
    fadeAlpha(line, [lr] { return lr->color.a; }, [lr](float a) { lr->color.a = a; });
  }
}

gf::ComponentType RopeLinkControl::fieldTable() { return gf::ComponentTypeBuilder<RopeLinkControl>("RopeLinkControl").build(); }

}  // namespace glassfall
