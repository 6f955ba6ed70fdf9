// The "pieces" demo: every level piece in one picture, built from the same prefabs level files
// use and run for a moment so the moving ones are caught in motion: a star, a rope holding a
// crate, a pendulum, fixed hooks, sliding, spinning and stepwise platforms, the platform the player
// drags, a pair of portals, a knife resting on a ledge, a ball-moved platform, a rope laid along
// a path and a bounce pad springing a ball.
#include <string>

#include "app/Demos.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "pieces/PortalControl.h"
#include "pieces/Rope.h"
#include "pieces/RopeControl.h"
#include "pieces/staticHookControl.h"
#include "scenes/LevelLoader.h"
#include "scenes/LevelPrefabs.h"

namespace glassfall {

namespace {

using gf::GameObject;

GameObject* place(const std::string& prefab, gf::Vec2 at, float rotation = 0, gf::Vec2 scale = {1, 1}) {
  GameObject* go = LevelLoader::prefab(prefab)->build();
  go->transform().setPosition({at, 0});
  go->transform().setRotation(rotation);
  if (scale.x != 1 || scale.y != 1) go->transform().setLocalScale({scale.x, scale.y, 1});
  return go;
}

void buildPieces() {
  LevelPrefabs::install();
  const float groundTop = buildDemoBackdrop();
  gf::ConstructionScope scope;  // fields first, hooks when everything stands

  // Along the top: the star, a rope with a crate on it, the pendulum and a pair of hooks.
  place("Star", {-2.1f, 3.7f}, 15);
  GameObject* crate = place("Crate", {-1.2f, 1.94f});
  auto* rope = place("Rope", {-1.2f, 3.4f})->getComponent<RopeControl>();
  rope->numberOfNodes = 5;
  rope->Destiny = gf::Ref<GameObject>(crate);
  place("Pendulum", {0.45f, 3.6f}, 35);
  GameObject* hook = place("Hook", {1.6f, 4.2f});
  hook->getComponent<staticHookControl>()->otherHook = gf::Ref<GameObject>(place("Hook", {2.35f, 3.0f}));

  // The middle: sliding, spinning, stepwise and player-driven planks.
  place("MovingPlatform", {-0.7f, 0.9f}, 0, {1.4f, 1});
  place("SpinningPlatform", {1.35f, 1.3f}, 25, {1.6f, 1});
  place("StepRotator", {-1.4f, -0.5f}, 45, {1.4f, 1});
  place("DragPlatform", {1.35f, -0.3f}, -12, {1.6f, 1});

  // Lower down: the portal pair, a knife on a ledge, the ball-moved platform, a rope laid along a
  // path, and by the right edge a bounce pad springing a ball.
  GameObject* exit = place("PortalOut", {-0.55f, -1.3f});
  place("PortalIn", {-2.0f, -1.3f})->getComponent<PortalControl>()->OutPortal = gf::Ref<GameObject>(exit);
  place("Platform", {1.1f, -1.25f}, 0, {1.2f, 1});
  place("Knife", {1.1f, -1.08f}, 90);
  place("BallMovedPlatform", {-1.45f, groundTop + 0.45f}, 0, {1.4f, 1});
  auto* bridge = place("PathRope", {0.55f, groundTop + 0.55f})->getComponent<Rope>();
  bridge->nodes = {{-0.85f, 0}, {0.85f, 0}};
  bridge->HangLastSegment = true;
  place("BouncePad", {2.2f, groundTop});
  GameObject* ball = place("Ball", {2.2f, groundTop + 1.6f});
  ball->getComponent<gf::Rigidbody2D>()->setBodyType(gf::RigidbodyType2D::Dynamic);
  ball->transform().setLocalScale({1, 1, 1});
  GameObject* ground = place("Ground", {0, groundTop - 0.5f});
  (void)ground;
}

DemoRegistrar piecesDemo{"pieces", buildPieces};

}  // namespace

}  // namespace glassfall
