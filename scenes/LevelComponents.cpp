// The field tables of every component a level file may configure: the engine's bodies, colliders
// and renderers, and the game's level pieces.
#include "scenes/LevelComponents.h"

#include "core/LevelControl.h"
#include "engine/physics/PhysicsComponentTypes.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/serial/ComponentTypes.h"
#include "pieces/BallControl.h"
#include "pieces/MoveableObjectControl.h"
#include "pieces/WineGlassControl.h"
#include "scenes/LevelPrefabs.h"

namespace glassfall {

namespace {

using gf::FieldContext;
using gf::FieldType;
using nlohmann::json;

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
      .field("sortingOrder", &gf::LineRenderer::sortingOrder)
      .registerType();
}

void registerGameComponents() {
  gf::ComponentType level = LevelControl::fieldTable();
  // A level's controller comes with the game's wall, face glass and face canvas templates.
  level.add = [](gf::GameObject& go) -> gf::Component* {
    auto* c = go.addComponent<LevelControl>();
    LevelPrefabs::furnish(*c);
    return c;
  };
  gf::ComponentTypes::add(std::move(level));
  gf::ComponentTypes::add(BallControl::fieldTable());
  gf::ComponentTypes::add(SpecialBallCondition::fieldTable());
  gf::ComponentTypes::add(MoveableObjectControl::fieldTable());
  gf::ComponentTypes::add(WineGlassControl::fieldTable());
}

}  // namespace

void registerLevelComponents() {
  static bool done = false;
  if (done) return;
  done = true;
  registerEngineComponents();
  registerGameComponents();
}

}  // namespace glassfall
