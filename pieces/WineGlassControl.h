#pragma once
// A wine glass: its look from the chosen glass colour, the face of a face glass, and the ways the
// glass body breaks (ground, a grounded ball, a second pressed against a side wall), plus the rest
// timer that feeds the loss test after the last ball.
#include <string>

#include "core/LevelPieces.h"
#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"
#include "engine/serial/ComponentTypes.h"

namespace gf {
class Rigidbody2D;
}

namespace glassfall {

class GameManager;
class WineGlassHeadControl;

class WineGlassControl : public GlassPiece {
 public:
  // The run's game manager, handed over by whoever makes the piece.
  gf::Ref<GameManager> manager;
  float staticTimer = 0;
  float walledTime = 0;
  std::string SpecialGlassSprite = "Glass/Special";
  std::string RegularGlassSprite = "Glass/Regular";
  std::string BossGlassSprite = "Glass/Face";
  gf::Ref<gf::GameObject> Straw;
  bool GlassSet = false;
  bool ballCollided = false;
  float ballCollidingTimer = 0;
  gf::Prefab Face;
  gf::Ref<gf::GameObject> newFace;
  bool set = false;

  void onEnable() override;
  void update() override;
  void onCollisionEnter2D(const gf::Collision2D& collision) override;
  void onCollisionExit2D(const gf::Collision2D& collision) override;

  void UpdateWineGlass();
  WineGlassHeadControl* head() const;
  bool broken() const override;

  static gf::ComponentType fieldTable();

  // The middle of the bowl above the glass's origin, where a face glass wears its face.
  static constexpr float kFaceHeight = 0.27f;

 private:
  void placeFace();
  void showFace(bool frightened);
  float speed() const;
  int wallContacts_ = 0;  // collider pairs touching a wall now
};

}  // namespace glassfall
