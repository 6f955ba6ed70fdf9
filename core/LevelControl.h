#pragma once
// The controller every level scene brings: the level's numbers, the invisible side walls, the
// timers that end a level whose balls are all used, the tracked-objects rest test and the face
// glasses taking turns.
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"
#include "engine/serial/ComponentTypes.h"

namespace glassfall {

class LevelControl : public gf::Behaviour {
 public:
  static inline gf::Ref<LevelControl> Instance;

  float ballSize = 1;
  gf::Color BallColor;  // not used
  bool ballDoNotGrabStar = false;
  int numberOfBall = 1;
  int ballDropped = 0;
  int ballRequired = 1;
  int levelNumber = 0;  // not used
  bool checkForSpecialGameOver = false;
  std::vector<gf::Ref<gf::GameObject>> ObjectsToTrack;
  float staticTimer = 0;
  bool SpecialLevelOver = false;
  gf::Prefab Wall;
  bool spawnOnRotableObject = false;
  gf::Ref<gf::GameObject> RotableObject;
  float waitingTimer = 0;
  bool FaceGlassActivated = false;
  int FaceType = 0;
  gf::Prefab FaceGlass;
  gf::Prefab FaceCanvas;
  gf::Ref<gf::GameObject> NewFaceCanvas;

  void awake() override;
  void start() override;
  void update() override;

  // The fields level files may set.
  static gf::ComponentType fieldTable();

 private:
  void swapInFaceGlasses();
  // The side walls stand just outside the screen's edges; they follow a window that changes size.
  void placeWalls();
  float screenEdge() const;
  gf::Ref<gf::GameObject> rightWall_, leftWall_;
  float wallEdge_ = 0;
  bool atRest(gf::GameObject* tracked) const;
};

}  // namespace glassfall
