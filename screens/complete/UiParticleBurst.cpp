#include "screens/complete/UiParticleBurst.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace glassfall {

float UiParticleBurst::random(float a, float b) {
  return a + (b - a) * std::uniform_real_distribution<float>(0.0f, 1.0f)(rng_);
}

void UiParticleBurst::onEnable() {
  if (!emitted_) emit();
}

void UiParticleBurst::emit() {
  emitted_ = true;
  for (int i = 0; i < count; ++i) {
    gf::GameObject* go = gf::GameObject::createWith<gf::RectTransform>("Piece", transform());
    auto* rt = static_cast<gf::RectTransform*>(&go->transform());
    float t = random(0, 1);
    rt->setSizeDelta({gf::lerp(sizeMin.x, sizeMax.x, t), gf::lerp(sizeMin.y, sizeMax.y, t)});
    auto* image = go->addComponent<gf::Image>();
    image->raycastTarget = false;
    image->sprite = sprite;
    image->cornerRadius = cornerRadius;
    image->preserveAspect = !sprite.empty();
    if (!palette.empty()) image->color = palette[size_t(random(0, float(palette.size()) - 0.001f))];
    Piece p;
    p.image = gf::Ref<gf::Image>(image);
    float angle = (direction + random(-0.5f, 0.5f) * spread) * 3.14159265f / 180.0f;
    float speed = random(speedMin, speedMax);
    p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
    p.lifetime = random(lifetimeMin, lifetimeMax);
    p.spin = random(spinMin, spinMax);
    p.rotation = random(0, 360);
    p.alpha = image->color.a;
    rt->setLocalRotation(p.rotation);
    pieces_.push_back(p);
  }
}

void UiParticleBurst::update() {
  float dt = float(gf::Engine::get().time().deltaTime);
  for (size_t i = 0; i < pieces_.size();) {
    Piece& p = pieces_[i];
    p.age += dt;
    if (!p.image || p.age >= p.lifetime) {
      if (p.image) gf::destroy(p.image->gameObject());
      pieces_.erase(pieces_.begin() + long(i));
      continue;
    }
    p.velocity.y += gravity * dt;
    float keep = std::max(0.0f, 1.0f - drag * dt);
    p.velocity = {p.velocity.x * keep, p.velocity.y * keep};
    p.position = {p.position.x + p.velocity.x * dt, p.position.y + p.velocity.y * dt};
    p.rotation += p.spin * dt;
    gf::Transform* t = p.image->transform();
    t->setLocalPosition({p.position.x, p.position.y, 0});
    t->setLocalRotation(p.rotation);
    // Full size and colour for the first half of its life, then it fades and shrinks away.
    float life = p.age / p.lifetime;
    float fade = life < 0.5f ? 1.0f : 1.0f - (life - 0.5f) * 2.0f;
    p.image->color.a = p.alpha * fade;
    float s = 0.6f + 0.4f * fade;
    t->setLocalScale({s, s, 1});
    ++i;
  }
  if (emitted_ && pieces_.empty() && destroyWhenDone) gf::destroy(gameObject());
}

}  // namespace glassfall
