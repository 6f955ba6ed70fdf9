#include "pieces/GlassBreakAnimationControl.h"

#include "core/LevelControl.h"
#include "core/PrefKeys.h"
#include "core/ThemeManager.h"
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"

namespace glassfall {

void GlassBreakAnimationControl::onEnable() {
  ThemeManager* themes = ThemeManager::Instance.get();
  LevelControl* level = LevelControl::Instance.get();
  for (gf::GameObject* shard : gameObject()->childObjects()) {
    if (auto* sprite = shard->getComponent<gf::SpriteRenderer>()) {
      if (level && level->FaceGlassActivated) {
        if (themes) sprite->color = themes->glassColour(Keys::LastWineGlassColor.get());
      } else if (themes && Keys::WineGlassColor.get() == themes->numberOfWineColor - 1) {
        sprite->color = SpecialGlassBreakColor;
      } else if (themes) {
        sprite->color = themes->glassColour(Keys::WineGlassColor.get());
      }
    }
    auto* body = shard->getComponent<gf::Rigidbody2D>();
    if (!body) continue;
    float fx = gf::Random::range(40.0f, 50.0f);
    if (gf::Random::range(0, 2) == 0) fx = -fx;
    float fy = secondCombination ? gf::Random::range(20.0f, 40.0f) : gf::Random::range(50.0f, 100.0f);
    body->addForce({fx, fy});
    body->addTorque(gf::Random::range(-30.0f, 30.0f));
  }
}

}  // namespace glassfall
