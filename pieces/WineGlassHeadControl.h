#pragma once
// The rim of a wine glass: its sensor breaks the glass on a hit against a platform, the ground, a
// bounce pad or a grounded ball, makes the rim sound at most about once a second, and pours the
// wine in at the start.
#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"
#include "engine/serial/ComponentTypes.h"

namespace glassfall {

class GameManager;

class WineGlassHeadControl : public gf::Behaviour {
 public:
  // The run's game manager, handed over by whoever makes the piece.
  gf::Ref<GameManager> manager;
  gf::Ref<gf::GameObject> GlassBreakParticle;  // not used
  bool taken = false;
  gf::Prefab liquidGenerator;
  gf::Prefab GlassBreakAnimations[2];
  bool availableToPlaySFX = false;
  float availableTime = 0;
  bool startLiquid = false;  // not used

  void onEnable() override;
  void start() override;
  void update() override;
  void onCollisionEnter2D(const gf::Collision2D& collision) override;
  void onTriggerEnter2D(gf::Collider2D& other) override;

  void DestroyWineGlass();
  void CheckLevelOver();

  gf::GameObject* glass() const;

  // Where the wine generator starts, above the glass's origin: the middle of the bowl's hollow.
  static constexpr float kPourHeight = 0.2f;

 private:
  void rimHit(gf::GameObject* other);
};

}  // namespace glassfall
