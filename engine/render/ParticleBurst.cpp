#include "engine/render/ParticleBurst.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace gf {

namespace {
Color multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
}  // namespace

void ParticleBurst::start() {
  if (emitOnStart) emit(count);
}

void ParticleBurst::emit(int n) { emitAt(transform()->position().xy(), n); }

void ParticleBurst::emitAt(Vec2 world, int n) {
  for (int i = 0; i < n; ++i) {
    Particle p;
    p.position = world;
    float angle = direction + Random::range(-spread * 0.5f, spread * 0.5f);
    float speed = Random::range(speedMin, std::max(speedMin, speedMax));
    p.velocity = Vec2::rotate({speed, 0}, angle);
    p.lifetime = std::max(0.01f, Random::range(lifetimeMin, std::max(lifetimeMin, lifetimeMax)));
    p.rotation = Random::range(0.0f, 360.0f);
    p.spin = Random::range(spinMin, std::max(spinMin, spinMax));
    p.sizeScale = 1 + Random::range(-sizeJitter, sizeJitter);
    if (!palette.empty()) p.tint = palette[Random::range(0, static_cast<int>(palette.size()))];
    particles_.push_back(p);
  }
  emitted_ = true;
}

void ParticleBurst::step(float dt) {
  if (dt <= 0) return;
  float damping = drag > 0 ? std::exp(-drag * dt) : 1.0f;
  for (Particle& p : particles_) {
    p.velocity = (p.velocity + gravity * dt) * damping;
    p.position += p.velocity * dt;
    p.rotation += p.spin * dt;
    p.age += dt;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
  if (destroyWhenDone && emitted_ && particles_.empty()) destroy(gameObject());
}

void ParticleBurst::update() { step(useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()); }

void ParticleBurst::draw(Renderer& renderer, const Camera& camera) {
  if (particles_.empty()) return;
  const Sprite* sprite = spriteName.empty() ? nullptr : renderer.sprite(spriteName);
  if (!spriteName.empty() && !sprite) return;  // the art is missing: draw nothing rather than squares
  mesh_.clear();
  float ppu = camera.pixelsPerUnit();
  Vec2 uv0, uv1;
  if (sprite) {
    int tw = 1, th = 1;
    SDL_QueryTexture(sprite->page.get(), nullptr, nullptr, &tw, &th);
    uv0 = {float(sprite->x) / tw, float(sprite->y) / th};
    uv1 = {float(sprite->x + sprite->w) / tw, float(sprite->y + sprite->h) / th};
  }
  for (const Particle& p : particles_) {
    float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
    Color c = multiply(lerp(startColor, endColor, t), p.tint);
    if (c.a <= 0) continue;
    float half = lerp(startSize, endSize, t) * p.sizeScale * 0.5f * ppu;
    Vec2 center = camera.worldToPixel(p.position);
    if (shape == Shape::Disc && !sprite) {
      mesh_.disc(center, half, c, 10);
      continue;
    }
    // Screen y points down, so a counter-clockwise turn in the world is a negative angle here.
    float aspect = sprite ? float(sprite->h) / std::max(1, sprite->w) : 1.0f;
    Vec2 ax = Vec2::rotate({half, 0}, -p.rotation), ay = Vec2::rotate({0, -half * aspect}, -p.rotation);
    Vec2 corners[4] = {center - ax - ay, center + ax - ay, center + ax + ay, center - ax + ay};
    mesh_.quad(corners, c, uv0, uv1);
  }
  mesh_.draw(renderer, sprite ? sprite->page.get() : nullptr);
}

}  // namespace gf
