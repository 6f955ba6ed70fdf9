#include "pieces/BouncePlatformControl.h"

#include "core/AudioManager.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "pieces/ContactRules.h"

namespace glassfall {

void BouncePlatformControl::onCollisionEnter2D(const gf::Collision2D& collision) {
  gf::GameObject* other = collision.gameObject;
  if (!other || !(other->compareTag("Ball") || other->compareTag("MoveObject"))) return;
  if (AudioManager* audio = effectsAudio()) audio->playSFX("Spring", 1);
  if (gf::Rigidbody2D* body = collision.rigidbody) {
    gf::Vec2 v = body->velocity();
    body->setVelocity(xDirection ? gf::Vec2{bounceAmount, v.y} : gf::Vec2{v.x, bounceAmount});
  }
  gf::Transform& t = coil ? *coil.get() : *transform();
  gf::Ref<gf::Transform> target(&t);
  gf::doScaleY(t, 0.9f, 0.05f).onComplete([target] {
    if (target) gf::doScaleY(*target.get(), 0.7f, 0.1f).setEase(gf::Ease::OutBounce);
  });
}

gf::ComponentType BouncePlatformControl::fieldTable() {
  return gf::ComponentTypeBuilder<BouncePlatformControl>("BouncePlatformControl")
      .field("bounceAmount", &BouncePlatformControl::bounceAmount)
      .field("xDirection", &BouncePlatformControl::xDirection)
      .build();
}

}  // namespace glassfall
