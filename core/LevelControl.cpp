#include "core/LevelControl.h"

#include <cmath>

#include "core/GameManager.h"
#include "core/LevelPieces.h"
#include "core/PrefKeys.h"
#include "core/ThemeManager.h"
#include "engine/core/Engine.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Transform.h"
#include "engine/serial/ComponentTypes.h"

namespace glassfall {

void LevelControl::awake() {
  Instance = this;
  ballDropped = 0;
  if (ThemeManager::Instance) ThemeManager::Instance->reshuffleBallSprite();
  if (FaceGlassActivated) {
    FaceType = Keys::BossGlassType.get();
    Keys::BossGlassType.set(FaceType + 1 >= 3 ? 0 : FaceType + 1);
    if (FaceCanvas) NewFaceCanvas = gf::instantiate(FaceCanvas);
    swapInFaceGlasses();
  }
}

void LevelControl::swapInFaceGlasses() {
  if (!FaceGlass) return;
  for (gf::GameObject* glass : gf::GameObject::findGameObjectsWithTag("WineGlass")) {
    if (glass->isDestroyPending()) continue;
    // The replaced glass goes before it wakes: it never gets a body in the world (the two would
    // overlap for a frame) nor pours its wine (which would spill from a glass that is gone).
    glass->setActive(false);
    gf::destroy(glass);
    gf::GameObject* face = nullptr;
    {
      // The face glass wakes a face glass: its look (sprite and face) is chosen when it wakes.
      gf::ConstructionScope flagFirst;
      face = gf::instantiate(FaceGlass, glass->transform().position());
      if (auto* control = face->getComponent<GlassPiece>()) control->BossGlass = true;
    }
    face->setActive(true);
  }
}

float LevelControl::screenEdge() const {
  if (gf::Camera* cam = gf::Camera::main())
    return cam->screenToWorld({float(gf::Screen::width()), float(gf::Screen::height())}).x;
  return 2.8f;
}

void LevelControl::placeWalls() {
  float edge = screenEdge();
  if (rightWall_ && leftWall_ && std::abs(edge - wallEdge_) < 1e-4f) return;
  wallEdge_ = edge;
  if (!rightWall_ && Wall) rightWall_ = gf::instantiate(Wall, gf::Vec3{edge + 0.735f, 0, 0});
  if (!leftWall_ && Wall) leftWall_ = gf::instantiate(Wall, gf::Vec3{-0.735f - edge, 0, 0});
  if (rightWall_) {
    rightWall_->transform().setPosition({edge + 0.735f, 0, 0});
    rightWall_->setActive(true);
  }
  if (leftWall_) {
    leftWall_->transform().setPosition({-0.735f - edge, 0, 0});
    leftWall_->setActive(true);
  }
}

void LevelControl::start() {
  placeWalls();
  if (checkForSpecialGameOver) {
    if (gf::GameObject* ball = gf::GameObject::findWithTag("Ball"))
      ObjectsToTrack.push_back(gf::Ref<gf::GameObject>(ball));
    for (gf::GameObject* o : gf::GameObject::findGameObjectsWithTag("MoveObject"))
      ObjectsToTrack.push_back(gf::Ref<gf::GameObject>(o));
  }
}

bool LevelControl::atRest(gf::GameObject* o) const {
  auto speedOf = [](gf::GameObject* g) {
    auto* body = g->getComponent<gf::Rigidbody2D>();
    return body ? body->velocity().length() : 0.0f;
  };
  if (o->compareTag("Ball") || o->compareTag("MoveObject") || o->compareTag("Platform")) {
    auto* piece = o->getComponent<GroundedPiece>();
    return (piece && piece->Grounded) || speedOf(o) < 0.25f;
  }
  return false;
}

void LevelControl::update() {
  placeWalls();
  GameManager* gm = GameManager::Instance.get();
  bool over = gm && gm->LevelOver;
  float dt = gf::Engine::get().time().deltaTime;
  if (ballDropped == numberOfBall && !over) {
    waitingTimer += dt;
    if (waitingTimer >= 4.0f) {
      SpecialLevelOver = true;
      if (gm) gm->CheckGameOver();
    }
  }
  over = gm && gm->LevelOver;
  if (checkForSpecialGameOver && ballDropped == numberOfBall && !over) {
    size_t resting = 0;
    for (const auto& ref : ObjectsToTrack)
      if (ref && atRest(ref.get())) ++resting;
    if (resting == ObjectsToTrack.size()) {
      staticTimer += dt;
      if (staticTimer >= 1.0f) {
        SpecialLevelOver = true;
        if (gm) gm->CheckGameOver();
      }
    } else {
      SpecialLevelOver = false;
      staticTimer = 0;
    }
  }
}

gf::ComponentType LevelControl::fieldTable() {
  return gf::ComponentTypeBuilder<LevelControl>("LevelControl")
      .field("ballSize", &LevelControl::ballSize)
      .field("BallColor", &LevelControl::BallColor)
      .field("ballDoNotGrabStar", &LevelControl::ballDoNotGrabStar)
      .field("numberOfBall", &LevelControl::numberOfBall)
      .field("ballRequired", &LevelControl::ballRequired)
      .field("levelNumber", &LevelControl::levelNumber)
      .field("checkForSpecialGameOver", &LevelControl::checkForSpecialGameOver)
      .field("spawnOnRotableObject", &LevelControl::spawnOnRotableObject)
      .field("RotableObject", &LevelControl::RotableObject)
      .field("FaceGlassActivated", &LevelControl::FaceGlassActivated)
      .build();
}

}  // namespace glassfall
