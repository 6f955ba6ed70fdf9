#pragma once
// The ball the player drags along the top and lets go: it falls, rolls, makes its hit sounds,
// and remembers whether it has touched the ground (a grounded ball breaks glasses).
#include "core/LevelPieces.h"
#include "engine/scene/Component.h"
#include "engine/serial/ComponentTypes.h"

namespace gf {
class Rigidbody2D;
}

namespace glassfall {

class GameManager;

class BallControl : public GroundedPiece {
 public:
  gf::Ref<gf::Rigidbody2D> rb;
  // The run's game manager, handed over by whoever makes the piece.
  gf::Ref<GameManager> manager;
  bool ballDropped = false;
  float recordedPosition = 0;
  bool dragStarted = false;
  bool doNotGrabStar = false;
  bool SpriteSet = false;
  float currentRotation = 0;
  float MaxVelocity = 0;
  bool shouldPlaySound = false;

  void onEnable() override;
  void start() override;
  void update() override;
  void fixedUpdate() override;
  void onCollisionEnter2D(const gf::Collision2D& collision) override;
  void onTriggerEnter2D(gf::Collider2D& other) override;

  void DropTheBall();
  void LaunchAnotherBall();

  // Keys: a tap of Left/Right (A/D, a pad) steps the waiting ball; held past the delay it slides.
  static constexpr float kKeyStep = 0.1f;         // world units a tap
  static constexpr float kKeySpeed = 3.5f;        // world units a second, sliding (a stick at full tilt)
  static constexpr float kKeySlideDelay = 0.25f;  // seconds held before it slides

  static gf::ComponentType fieldTable();

 private:
  void takeSprite();
  void steerFromKeys();
  void moveAlongTop(float x);
  gf::Vec3 templateScale_{1, 1, 1};
  float keyHeldTime_ = 0;
};

// Sets the mass of every ball of the level.
class SpecialBallCondition : public gf::Behaviour {
 public:
  float mass = 5;
  void update() override;
  static gf::ComponentType fieldTable();
};

}  // namespace glassfall
