#pragma once
// Composites the wine every frame from where its particles are (their physics is only read):
// the particles in an unbroken glass become that glass's fill, up to a level surface that rocks
// gently and sloshes when the glass is knocked; wine that has left a glass flies as drops (one
// continuous liquid surface) and, once it lies still, settles into a low puddle that fades.
#include <map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace gf {
class LiquidRenderer;
class GameObject;
}  // namespace gf

namespace glassfall {

class WineLook;

class UICamera : public gf::Behaviour {
 public:
  gf::Ref<gf::LiquidRenderer> _liquidSurface;
  gf::Ref<WineLook> _wineLook;
  int liquidLayer = 8;

  // Seconds a spilled drop lies still before it is a puddle, and the fade after that.
  static constexpr float kSettle = 0.25f, kFadeStart = 1.5f, kFadeEnd = 3.5f;

  void lateUpdate() override;

 private:
  struct Slosh {
    float slope = 0, speed = 0;  // the surface's slope (dy/dx) and how fast it changes
    gf::Vec2 lastVelocity;
    int mostInside = 0;  // the most particles seen inside: a full glass
    float phase = 0;
    bool seen = false;
    void follow(gf::Vec2 velocity, float dt);  // one step of the surface after the glass's sideways speed
  };
  struct Drop {
    float still = 0;  // seconds no longer falling
    bool seen = false;
  };
  struct GlassFrame;
  struct Spilled;
  // Counts the wine particles in each glass's bowl; the rest are drops in flight or puddles (only
  // drops when no glass is drawn).
  Spilled sortParticles(std::vector<GlassFrame>& frames, bool glassesShown, float dt);
  void fillGlasses(WineLook& look, const std::vector<GlassFrame>& frames, float dt, float now);
  void applyColours();
  std::map<const gf::GameObject*, Slosh> glasses_;
  std::map<const gf::GameObject*, Drop> drops_;
};

}  // namespace glassfall
