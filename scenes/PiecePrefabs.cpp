// The moving and interactive level pieces as prefabs: what each is built of (body, colliders,
// art, behaviour) and its default values. Level files place them by name and change the values.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "pieces/AmbienceControl.h"
#include "pieces/BouncePlatformControl.h"
#include "pieces/CollisionMoveObjectControl.h"
#include "pieces/ControllerScript.h"
#include "pieces/DetectMouseOver.h"
#include "pieces/GraphicalRope.h"
#include "pieces/GravityController.h"
#include "pieces/IntervalRotation.h"
#include "pieces/KnifeControl.h"
#include "pieces/MovingPlatform.h"
#include "pieces/Pendulum.h"
#include "pieces/PortalControl.h"
#include "pieces/Rope.h"
#include "pieces/RopeControl.h"
#include "pieces/RopeLinkControl.h"
#include "pieces/RotateAndMove.h"
#include "pieces/StarControl.h"
#include "pieces/staticHookControl.h"
#include "scenes/LevelLoader.h"
#include "scenes/LevelPrefabs.h"

namespace glassfall {

namespace {

using gf::GameObject;
using gf::Vec2;

const gf::Color kRopeColor = gf::Color::fromHex("#8a5a2b");

gf::SpriteRenderer* sprite(GameObject* go, const std::string& name, int order) {
  auto* s = go->addComponent<gf::SpriteRenderer>(name);
  s->sortingOrder = order;
  return s;
}

gf::Rigidbody2D* body(GameObject* go, gf::RigidbodyType2D type, float mass = 1) {
  auto* b = go->addComponent<gf::Rigidbody2D>();
  b->setBodyType(type);
  b->setMass(mass);
  return b;
}

gf::BoxCollider2D* box(GameObject* go, Vec2 size, Vec2 offset = {}) {
  auto* c = go->addComponent<gf::BoxCollider2D>();
  c->setSize(size);
  c->setOffset(offset);
  return c;
}

gf::LineRenderer* line(GameObject* go, float width) {
  auto* l = go->addComponent<gf::LineRenderer>();
  l->useWorldSpace = true;
  l->width = width;
  l->color = kRopeColor;
  l->sortingOrder = Orders::Rope;
  return l;
}

// A kinematic plank one unit long (scale it in the level file), tagged "Platform".
GameObject* plank(const std::string& name, const std::string& art) {
  GameObject* go = GameObject::create(name);
  go->tag = "Platform";
  body(go, gf::RigidbodyType2D::Kinematic);
  box(go, {1.0f, 0.2f})->setSharedMaterial(LevelPrefabs::woodMaterial());
  sprite(go, art, Orders::Platform);
  return go;
}

GameObject* buildStar() {
  GameObject* go = GameObject::create("Star");
  go->tag = "Star";
  body(go, gf::RigidbodyType2D::Kinematic);
  auto* c = go->addComponent<gf::CircleCollider2D>();
  c->setRadius(0.25f);
  c->setIsTrigger(true);
  sprite(go, "Pieces/star", Orders::Star);
  go->addComponent<StarControl>();
  auto* spin = go->addComponent<MovingPlatform>();
  spin->rotate = true;
  spin->rotationSpeed = 90;
  return go;
}

// The pad stands on its position: the collider and the coil rise from there.
GameObject* buildBouncePad() {
  GameObject* go = GameObject::create("BouncePad");
  go->tag = "Spring";
  box(go, {0.8f, 0.25f}, {0, 0.125f});
  GameObject* coil = GameObject::create("Coil", &go->transform());
  coil->transform().setLocalScale({1, 0.7f, 1});
  sprite(coil, "Pieces/spring", Orders::Platform);
  go->addComponent<BouncePlatformControl>()->coil = gf::Ref<gf::Transform>(&coil->transform());
  return go;
}

GameObject* buildBallMovedPlatform() {
  GameObject* go = plank("BallMovedPlatform", "Pieces/platform_slide");
  auto* move = go->addComponent<CollisionMoveObjectControl>();
  move->Horizontal = true;
  move->frictionMaterial = gf::makePhysicsMaterial(1.0f, 0.0f, "BallGrip");
  move->BallMaterial = LevelPrefabs::ballMaterial();
  return go;
}

GameObject* buildMovingPlatform() {
  GameObject* go = plank("MovingPlatform", "Pieces/platform_moving");
  go->addComponent<MovingPlatform>()->moveHorizontal = true;
  return go;
}

GameObject* buildSpinningPlatform() {
  GameObject* go = plank("SpinningPlatform", "Pieces/platform_spin");
  auto* spin = go->addComponent<MovingPlatform>();
  spin->rotate = true;
  spin->rotationSpeed = 60;
  return go;
}

// Hinged at its position; the arm hangs 1.6 down to the weight. Its rotation in the level file
// is where it starts its swing.
GameObject* buildPendulum() {
  GameObject* go = GameObject::create("Pendulum");
  go->tag = "Platform";
  auto* b = body(go, gf::RigidbodyType2D::Dynamic, 3);
  b->setAngularDrag(0);
  go->addComponent<gf::HingeJoint2D>();  // to the world, at the pivot
  GameObject* arm = GameObject::create("Arm", &go->transform());
  arm->transform().setLocalPosition({0, -0.8f, 0});
  sprite(arm, "Pieces/pendulum_arm", Orders::Platform - 1);
  GameObject* weight = GameObject::create("Weight", &go->transform());
  weight->transform().setLocalPosition({0, -1.6f, 0});
  weight->addComponent<gf::CircleCollider2D>()->setRadius(0.3f);
  sprite(weight, "Pieces/pendulum_weight", Orders::Platform);
  GameObject* pivot = GameObject::create("Pivot", &go->transform());
  sprite(pivot, "Pieces/pendulum_pivot", Orders::Platform + 1);
  go->addComponent<Pendulum>();
  return go;
}

GameObject* buildPortal(bool exit) {
  GameObject* go = GameObject::create(exit ? "PortalOut" : "PortalIn");
  auto* c = go->addComponent<gf::CircleCollider2D>();
  c->setRadius(0.25f);
  c->setIsTrigger(true);
  sprite(go, exit ? "Pieces/portal_1" : "Pieces/portal_0", Orders::Platform);
  go->addComponent<PortalControl>()->outPortal = exit;
  return go;
}

GameObject* buildKnife() {
  GameObject* go = GameObject::create("Knife");
  go->tag = "Knife";
  body(go, gf::RigidbodyType2D::Dynamic, 0.5f);
  box(go, {0.14f, 0.88f});
  sprite(go, "Pieces/knife", Orders::Platform + 1);
  go->addComponent<KnifeControl>();
  go->addComponent<GravityController>();
  return go;
}

GameObject* buildStepRotator() {
  GameObject* go = plank("StepRotator", "Pieces/platform_step");
  go->addComponent<IntervalRotation>();
  return go;
}

GameObject* buildDragPlatform() {
  GameObject* go = plank("DragPlatform", "Pieces/platform_drag");
  auto* drag = go->addComponent<RotateAndMove>();
  drag->CanRotate = true;
  drag->MinAngle = -30;
  drag->MaxAngle = 30;
  go->addComponent<DetectMouseOver>();
  return go;
}

GameObject* buildRopeLink() {
  GameObject* go = GameObject::create("RopeLink");
  go->layer = Layers::Rope;
  go->transform().setLocalScale({0.25f, 0.25f, 0.25f});  // drawn and shaped at four times its size
  auto* b = body(go, gf::RigidbodyType2D::Dynamic, 0.08f);
  b->setAngularDrag(0.5f);
  box(go, {0.4f, 1.0f});
  go->addComponent<gf::HingeJoint2D>()->setAnchor({0, -0.5f});  // at its lower end
  sprite(go, "Pieces/rope_node", Orders::Rope + 1);
  go->addComponent<RopeLinkControl>();
  return go;
}

// The anchor the links hang from; it holds still.
GameObject* ropeAnchor(const std::string& name) {
  GameObject* go = GameObject::create(name);
  body(go, gf::RigidbodyType2D::Static);
  go->addComponent<gf::HingeJoint2D>();
  line(go, 0.06f);
  sprite(go, "Pieces/hook", Orders::Rope + 2);
  return go;
}

GameObject* buildRope() {
  GameObject* go = ropeAnchor("Rope");
  auto* rope = go->addComponent<RopeControl>();
  rope->node = ropeLinkPrefab();
  return go;
}

// A chain laid out by hand: its children are RopeLinks, the anchor's joint holds the first.
GameObject* buildChain() {
  GameObject* go = ropeAnchor("Chain");
  go->addComponent<GraphicalRope>();
  return go;
}

// A rope laid along a path when the level is built (from (-3, 0) to (3, 0) unless the level
// says), hung at its first point.
GameObject* buildPathRope() {
  GameObject* go = GameObject::create("PathRope");
  line(go, 0.06f);
  go->addComponent<Rope>()->segments = {ropeLinkPrefab()};
  go->addComponent<GraphicalRope>();
  return go;
}

GameObject* buildHook() {
  GameObject* go = GameObject::create("Hook");
  line(go, 0.05f);
  sprite(go, "Pieces/hook", Orders::Rope + 2);
  go->addComponent<staticHookControl>();
  return go;
}

// The outdoors' sound; one lives on across levels (its ControllerScript), whichever level brought it.
GameObject* buildAmbience() {
  GameObject* go = GameObject::create("Ambience");
  auto* source = go->addComponent<gf::AudioSource>();
  source->clip = gf::AudioClip::find("Ambience");
  source->loop = true;
  source->setVolume(0.45f);
  go->addComponent<AmbienceControl>()->source = gf::Ref<gf::AudioSource>(source);
  go->addComponent<ControllerScript>();
  return go;
}

}  // namespace

gf::Prefab ropeLinkPrefab() { return {"RopeLink", buildRopeLink}; }

void installPiecePrefabs() {
  LevelLoader::addPrefab({"Star", buildStar});
  LevelLoader::addPrefab({"BouncePad", buildBouncePad});
  LevelLoader::addPrefab({"BallMovedPlatform", buildBallMovedPlatform});
  LevelLoader::addPrefab({"MovingPlatform", buildMovingPlatform});
  LevelLoader::addPrefab({"SpinningPlatform", buildSpinningPlatform});
  LevelLoader::addPrefab({"Pendulum", buildPendulum});
  LevelLoader::addPrefab({"PortalIn", [] { return buildPortal(false); }});
  LevelLoader::addPrefab({"PortalOut", [] { return buildPortal(true); }});
  LevelLoader::addPrefab({"Knife", buildKnife});
  LevelLoader::addPrefab({"StepRotator", buildStepRotator});
  LevelLoader::addPrefab({"DragPlatform", buildDragPlatform});
  LevelLoader::addPrefab(ropeLinkPrefab());
  LevelLoader::addPrefab({"Rope", buildRope});
  LevelLoader::addPrefab({"Chain", buildChain});
  LevelLoader::addPrefab({"PathRope", buildPathRope});
  LevelLoader::addPrefab({"Hook", buildHook});
  LevelLoader::addPrefab({"Ambience", buildAmbience});
}

}  // namespace glassfall
