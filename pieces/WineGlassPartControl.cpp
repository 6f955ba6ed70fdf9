#include "pieces/WineGlassPartControl.h"

#include "core/LevelControl.h"
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"

namespace glassfall {

void WineGlassPartControl::burst(const gf::Prefab& part) {
  gf::GameObject* piece = gf::instantiate(part, transform()->position());
  if (auto* body = piece->getComponent<gf::Rigidbody2D>()) {
    float f = gf::Random::range(40.0f, 50.0f);
    if (gf::Random::range(0, 2) == 0) f = -f;
    body->addForce({f, gf::Random::range(40.0f, 70.0f)});
    body->addTorque(gf::Random::range(-30.0f, 30.0f));
  }
}

void WineGlassPartControl::onCollisionEnter2D(const gf::Collision2D&) {
  auto* body = getComponent<gf::Rigidbody2D>();
  if (!body || body->velocity().y < 1.0f) return;
  if (Part1) burst(Part1);
  if (Part2) {
    burst(Part2);
    gf::destroy(gameObject());
  }
}

void FaceControl::onEnable() {
  auto* image = getComponent<gf::Image>();
  if (!image) return;
  LevelControl* level = LevelControl::Instance.get();
  if (level && level->FaceGlassActivated && level->FaceType >= 0 && level->FaceType < int(faceVariation.size()))
    image->sprite = faceVariation[level->FaceType];
  image->setNativeSize();
}

}  // namespace glassfall
