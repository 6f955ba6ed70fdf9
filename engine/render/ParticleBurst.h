#pragma once
// A burst of short-lived particles that need no physics: stars, confetti, glass shards. Each
// particle flies out from the emitter with its own speed, spin and lifetime, falls with
// `gravity`, and changes colour and size over its life. Flat squares or discs, or a sprite.
#include <string>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/WorldRenderer.h"

namespace gf {

class ParticleBurst : public WorldRenderer {
 public:
  enum class Shape { Square, Disc };
  struct Particle {
    Vec2 position, velocity;
    float age = 0, lifetime = 1;
    float rotation = 0, spin = 0;  // degrees, degrees per second
    float sizeScale = 1;
    Color tint = Color::white();  // from the palette
  };

  int count = 24;  // emitted on start when emitOnStart is set
  bool emitOnStart = true;
  bool destroyWhenDone = false;      // the object goes when the last particle dies
  float speedMin = 2, speedMax = 4;  // world units per second
  float lifetimeMin = 0.6f, lifetimeMax = 1.0f;
  float direction = 90, spread = 360;  // degrees; particles leave within direction +- spread/2
  Vec2 gravity{0, -9.81f};
  float drag = 0;  // per second, slows particles down
  float spinMin = -360, spinMax = 360;
  float startSize = 0.15f, endSize = 0.05f;  // world units
  float sizeJitter = 0.3f;                   // +- fraction of the size, per particle
  Color startColor = Color::white();
  Color endColor = Color::white().withAlpha(0);
  std::vector<Color> palette;  // each particle takes one (confetti); multiplied by the colour over life
  Shape shape = Shape::Square;
  std::string spriteName;  // set: particles are this sprite instead of flat shapes
  bool useUnscaledTime = false;

  void emit() { emit(count); }
  void emit(int n);  // at the transform's position
  void emitAt(Vec2 world, int n);
  void step(float dt);  // advances every particle; update() calls it
  const std::vector<Particle>& particles() const { return particles_; }
  bool isPlaying() const { return !particles_.empty(); }

  void start() override;
  void update() override;
  void draw(Renderer& renderer, const Camera& camera) override;

 private:
  std::vector<Particle> particles_;
  Mesh mesh_;
  bool emitted_ = false;
};

}  // namespace gf
