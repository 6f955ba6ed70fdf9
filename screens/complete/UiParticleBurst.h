#pragma once
// A burst of small pictures on the canvas: sparkles where a star lands, confetti over the badge.
// The world's particle bursts draw under the canvas, so the flourishes of a screen are made of UI
// images instead. The burst fires when its object becomes active and removes itself when done.
#include <random>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace gf {
class Image;
}

namespace glassfall {

class UiParticleBurst : public gf::Behaviour {
 public:
  int count = 16;
  float speedMin = 500, speedMax = 900;  // canvas units per second
  float direction = 90, spread = 360;    // degrees; particles leave within direction +- spread / 2
  float gravity = -1400;
  float drag = 1.5f;  // per second
  float lifetimeMin = 0.6f, lifetimeMax = 1.0f;
  gf::Vec2 sizeMin{18, 18}, sizeMax{30, 30};
  float spinMin = -540, spinMax = 540;
  float cornerRadius = 4;  // flat pieces
  std::string sprite;      // set: every piece is this sprite instead
  std::vector<gf::Color> palette{gf::Color::white()};
  bool destroyWhenDone = true;

  void onEnable() override;
  void update() override;
  bool isPlaying() const { return !pieces_.empty(); }

 private:
  struct Piece {
    gf::Ref<gf::Image> image;
    gf::Vec2 position, velocity;
    float age = 0, lifetime = 1, spin = 0, rotation = 0, alpha = 1;
  };
  void emit();
  float random(float a, float b);

  std::vector<Piece> pieces_;
  bool emitted_ = false;
  static inline std::minstd_rand rng_{20240611u};  // looks only; keeps the game's random stream untouched
};

}  // namespace glassfall
