// The field tables of every component a level file may configure: the engine's bodies, colliders
// and renderers, and the game's level pieces.
#include "scenes/LevelComponents.h"

#include "core/LevelControl.h"
#include "engine/physics/PhysicsComponentTypes.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/serial/ComponentTypes.h"
#include "pieces/AmbienceControl.h"
#include "pieces/BallControl.h"
#include "pieces/BouncePlatformControl.h"
#include "pieces/CollisionMoveObjectControl.h"
#include "pieces/ControllerScript.h"
#include "pieces/DetectMouseOver.h"
#include "pieces/GraphicalRope.h"
#include "pieces/GravityController.h"
#include "pieces/IntervalRotation.h"
#include "pieces/KnifeControl.h"
#include "pieces/MoveableObjectControl.h"
#include "pieces/MovingPlatform.h"
#include "pieces/Pendulum.h"
#include "pieces/PortalControl.h"
#include "pieces/Rope.h"
#include "pieces/RopeControl.h"
#include "pieces/RopeLinkControl.h"
#include "pieces/RotateAndMove.h"
#include "pieces/StarControl.h"
#include "pieces/StarObjectControl.h"
#include "pieces/WineGlassControl.h"
#include "pieces/staticHookControl.h"
#include "scenes/LevelPrefabs.h"

namespace glassfall {

namespace {

using gf::FieldContext;
using gf::FieldType;
using nlohmann::json;

// "SpriteRenderer" is the exact string the loader looks up when an object has a "sprite", so these
// names belong to the level file format: with the type renamed, any object with a "sprite" fails
// as an unknown component.
void registerEngineComponents() {
  gf::registerPhysicsComponentTypes();
  gf::ComponentTypeBuilder<gf::SpriteRenderer>("SpriteRenderer")
      .field("name", &gf::SpriteRenderer::spriteName)
      .field("color", &gf::SpriteRenderer::color)
      .field("flipX", &gf::SpriteRenderer::flipX)
      .field("flipY", &gf::SpriteRenderer::flipY)
      .field("size", &gf::SpriteRenderer::size)
      .field("sortingOrder", &gf::SpriteRenderer::sortingOrder)
      .registerType();
  gf::ComponentTypeBuilder<gf::LineRenderer>("LineRenderer")
      .field("points", &gf::LineRenderer::points)
      .field("width", &gf::LineRenderer::width)
      .field("useWorldSpace", &gf::LineRenderer::useWorldSpace)
      .field("color", &gf::LineRenderer::color)
      .field("sortingOrder", &gf::LineRenderer::sortingOrder)
      .registerType();
}

// A component is offered to level files by adding its class's fieldTable() here. LevelControl,
// RopeControl and Rope also replace the table's add function, because a new one needs prefabs that
// its file fields do not supply. The loader calls add only when it has to make the component, so
// one already present on a prefab keeps its own links.
void registerGameComponents() {
  gf::ComponentType level = LevelControl::fieldTable();
  // A level's controller comes with the game's wall, face glass and face canvas templates.
  level.add = [](gf::GameObject& go) -> gf::Component* {
    auto* c = go.addComponent<LevelControl>();
    // Furnishing happens as the component is made, while the file's fields are applied later, so
    // where both set a field the file's value stands.
    LevelPrefabs::furnish(*c);
    return c;
  };
  // The table is moved into the registry here, so the add function has to be replaced before this
  // line.
  gf::ComponentTypes::add(std::move(level));
  gf::ComponentTypes::add(BallControl::fieldTable());
  gf::ComponentTypes::add(SpecialBallCondition::fieldTable());
  gf::ComponentTypes::add(MoveableObjectControl::fieldTable());
  gf::ComponentTypes::add(WineGlassControl::fieldTable());
  // Stars, obstacles, ropes.
  gf::ComponentTypes::add(StarControl::fieldTable());
  gf::ComponentTypes::add(StarObjectControl::fieldTable());
  gf::ComponentTypes::add(BouncePlatformControl::fieldTable());
  gf::ComponentTypes::add(CollisionMoveObjectControl::fieldTable());
  gf::ComponentTypes::add(MovingPlatform::fieldTable());
  gf::ComponentTypes::add(Pendulum::fieldTable());
  gf::ComponentTypes::add(PortalControl::fieldTable());
  gf::ComponentTypes::add(KnifeControl::fieldTable());
  gf::ComponentTypes::add(IntervalRotation::fieldTable());
  gf::ComponentTypes::add(RotateAndMove::fieldTable());
  gf::ComponentTypes::add(GravityController::fieldTable());
  gf::ComponentTypes::add(DetectMouseOver::fieldTable());
  gf::ComponentTypes::add(ControllerScript::fieldTable());
  gf::ComponentTypes::add(AmbienceControl::fieldTable());
  // A rope's links are its prefab's; a level names how many and what hangs at the end.
  gf::ComponentType rope = RopeControl::fieldTable();
  rope.add = [](gf::GameObject& go) -> gf::Component* {
    auto* c = go.addComponent<RopeControl>();
    // The prefab is fetched when a rope is added, not when the types are registered, so
    // registering does not depend on the link prefab being ready.
    c->node = ropeLinkPrefab();
    return c;
  };
  gf::ComponentTypes::add(std::move(rope));
  gf::ComponentType path = Rope::fieldTable();
  path.add = [](gf::GameObject& go) -> gf::Component* {
    auto* c = go.addComponent<Rope>();
    // The list is set to exactly one entry, the link prefab, replacing whatever the new component
    // held.
    c->segments = {ropeLinkPrefab()};
    return c;
  };
  gf::ComponentTypes::add(std::move(path));
  gf::ComponentTypes::add(RopeLinkControl::fieldTable());
  gf::ComponentTypes::add(GraphicalRope::fieldTable());
  gf::ComponentTypes::add(staticHookControl::fieldTable());
}

}  // namespace

// Has to run before a level is built: the loader finds components by name in this registry, and
// without it even "levelControl" is refused as unknown.
void registerLevelComponents() {
  static bool done = false;
  if (done) return;
  // Set before the work starts, so a call made from inside the registration returns at once
  // instead of registering again.
  done = true;
  registerEngineComponents();
  registerGameComponents();
}

}  // namespace glassfall
