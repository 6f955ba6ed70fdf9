#include "scenes/LevelPrefabs.h"

#include "core/GameManager.h"
#include "core/LevelControl.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "pieces/BallControl.h"
#include "pieces/GenerateLiquid.h"
#include "pieces/GlassBreakAnimationControl.h"
#include "pieces/MoveableObjectControl.h"
#include "pieces/WineGlassControl.h"
#include "pieces/WineGlassHeadControl.h"
#include "pieces/WineGlassPartControl.h"
#include "scenes/LevelLoader.h"

namespace glassfall {

namespace {

using gf::GameObject;
using gf::Vec2;

constexpr int kPlatformOrder = Orders::Platform, kGlassOrder = Orders::Glass, kWineOrder = Orders::Wine,
              kRimOrder = Orders::Rim, kBallOrder = Orders::Ball, kShardOrder = Orders::Shard;

gf::SpriteRenderer* sprite(GameObject* go, const std::string& name, int order) {
  auto* s = go->addComponent<gf::SpriteRenderer>(name);
  s->sortingOrder = order;
  return s;
}

gf::BoxCollider2D* box(GameObject* go, Vec2 size, Vec2 offset = {}) {
  auto* c = go->addComponent<gf::BoxCollider2D>();
  c->setSize(size);
  c->setOffset(offset);
  return c;
}

const gf::PhysicsMaterial2DPtr& glassMaterial() {
  static auto m = gf::makePhysicsMaterial(0.5f, 0.05f, "Glass");
  return m;
}
const gf::PhysicsMaterial2DPtr& wineMaterial() {
  static auto m = gf::makePhysicsMaterial(0.0f, 0.0f, "Wine");
  return m;
}

GameObject* buildBall() {
  GameObject* go = GameObject::create("Ball");
  go->tag = "Ball";
  go->layer = Layers::Ball;
  go->transform().setLocalScale({0.6f, 0.6f, 1});
  auto* body = go->addComponent<gf::Rigidbody2D>();
  body->setBodyType(gf::RigidbodyType2D::Kinematic);
  body->setMass(1);
  body->setSharedMaterial(LevelPrefabs::ballMaterial());
  auto* circle = go->addComponent<gf::CircleCollider2D>();
  circle->setRadius(0.25f);
  sprite(go, "Balls/00", kBallOrder);
  // The aiming guide: a dotted drop line, shown while the player drags.
  GameObject* guide = GameObject::create("AimGuide", &go->transform());
  auto* line = guide->addComponent<gf::LineRenderer>();
  line->useWorldSpace = false;
  line->points = {{0, -0.35f}, {0, -1.6f}};
  line->width = 0.05f;
  line->color = gf::Color{1, 1, 1, 0.55f};
  line->sortingOrder = kBallOrder - 1;
  guide->setActive(false);
  go->addComponent<BallControl>()->manager = GameManager::Instance;
  return go;
}

// The glass body: foot, stem and the floor of the bowl on the body itself, the rim sensor as its
// first child, the bowl's walls (which hold the wine) on its second.
GameObject* buildGlass(bool face) {
  GameObject* go = GameObject::create(face ? "FaceGlass" : "WineGlass");
  go->tag = "WineGlass";
  auto* body = go->addComponent<gf::Rigidbody2D>();
  body->setMass(0.4f);  // light next to a ball, so a knock tips it
  body->setSharedMaterial(glassMaterial());
  sprite(go, face ? "Glass/wine_glass_face" : "Glass/wine_glass", kGlassOrder);
  box(go, {0.36f, 0.05f}, {0, -0.55f});  // foot: a little narrower than drawn, so a knock tips the glass
  box(go, {0.06f, 0.42f}, {0, -0.31f});  // stem
  auto* bowl = go->addComponent<gf::PolygonCollider2D>();
  bowl->setPoints({{-0.24f, 0.14f}, {-0.14f, 0.0f}, {0, -0.06f}, {0.14f, 0.0f}, {0.24f, 0.14f}});

  GameObject* rim = GameObject::create("Rim", &go->transform());
  rim->layer = Layers::GlassRim;
  rim->transform().setLocalPosition({0, 0.55f, 0});
  box(rim, {0.46f, 0.06f}, {0, 0.01f});
  sprite(rim, "Glass/wine_glass_head", kRimOrder);
  auto* head = rim->addComponent<WineGlassHeadControl>();
  head->manager = GameManager::Instance;
  head->liquidGenerator = LevelPrefabs::liquidGenerator();
  head->GlassBreakAnimations[0] = LevelPrefabs::glassBreak(false);
  head->GlassBreakAnimations[1] = LevelPrefabs::glassBreak(true);

  GameObject* walls = GameObject::create("Bowl", &go->transform());
  box(walls, {0.05f, 0.46f}, {-0.245f, 0.36f});
  box(walls, {0.05f, 0.46f}, {0.245f, 0.36f});

  GameObject* straw = GameObject::create("Straw", &go->transform());
  straw->transform().setLocalPosition({0.07f, 0.37f, 0});
  sprite(straw, "Glass/straw", kGlassOrder - 1);
  straw->setActive(false);

  auto* control = go->addComponent<WineGlassControl>();
  control->manager = GameManager::Instance;
  control->RegularGlassSprite = "Glass/wine_glass";
  control->SpecialGlassSprite = "Glass/wine_glass_special";
  control->BossGlassSprite = "Glass/wine_glass_face";
  control->Straw = gf::Ref<GameObject>(straw);
  control->Face = LevelPrefabs::face();
  control->BossGlass = face;
  return go;
}

GameObject* buildGround() {
  GameObject* go = GameObject::create("Ground");
  go->tag = "Ground";
  box(go, {8.0f, 1.0f});
  return go;
}

GameObject* buildPlatform() {
  GameObject* go = GameObject::create("Platform");
  go->tag = "Platform";
  auto* c = box(go, {1.0f, 0.2f});
  c->setSharedMaterial(LevelPrefabs::woodMaterial());
  sprite(go, "Pieces/platform", kPlatformOrder);
  return go;
}

GameObject* buildCrate() {
  GameObject* go = GameObject::create("Crate");
  go->tag = "MoveObject";
  auto* body = go->addComponent<gf::Rigidbody2D>();
  body->setMass(1.5f);
  auto* c = box(go, {0.48f, 0.48f});
  c->setSharedMaterial(LevelPrefabs::woodMaterial());
  sprite(go, "Pieces/crate", kPlatformOrder);
  go->addComponent<MoveableObjectControl>();
  return go;
}

}  // namespace

const gf::PhysicsMaterial2DPtr& LevelPrefabs::ballMaterial() {
  static auto m = gf::makePhysicsMaterial(0.4f, 0.25f, "Ball");
  return m;
}
const gf::PhysicsMaterial2DPtr& LevelPrefabs::woodMaterial() {
  static auto m = gf::makePhysicsMaterial(0.6f, 0.1f, "Wood");
  return m;
}

gf::Prefab LevelPrefabs::ball() { return {"Ball", buildBall}; }
gf::Prefab LevelPrefabs::wineGlass(bool face) {
  return {face ? "FaceGlass" : "WineGlass", [face] { return buildGlass(face); }};
}

gf::Prefab LevelPrefabs::wall() {
  return {"Wall", [] {
            GameObject* go = GameObject::create("Wall");
            go->tag = "Wall";
            box(go, {1.47f, 40.0f});
            return go;
          }};
}

gf::Prefab LevelPrefabs::liquidCircle() {
  return {"LiquidCircle", [] {
            GameObject* go = GameObject::create("Wine");
            go->layer = Layers::Liquid;
            auto* body = go->addComponent<gf::Rigidbody2D>();
            body->setMass(0.01f);
            body->setFreezeRotation(true);
            auto* c = go->addComponent<gf::CircleCollider2D>();
            c->setRadius(0.22f);
            c->setSharedMaterial(wineMaterial());
            sprite(go, "Liquid/drop", kWineOrder);  // drawn by the wine surface, not the main camera
            return go;
          }};
}

gf::Prefab LevelPrefabs::liquidGenerator() {
  return {"LiquidGenerator", [] {
            GameObject* go = GameObject::create("Wine Generator");
            auto* gen = go->addComponent<GenerateLiquid>();
            gen->LiquidCircle = liquidCircle();
            gen->LevelOverParticelSprite = "Liquid/drop_done";
            return go;
          }};
}

gf::Prefab LevelPrefabs::glassBreak(bool second) {
  return {second ? "GlassBreak2" : "GlassBreak1", [second] {
            GameObject* go = GameObject::create("Glass Break");
            const Vec2 spots[4] = {{-0.12f, 0.35f}, {0.12f, 0.3f}, {0, 0.05f}, {0.02f, -0.4f}};
            for (int i = 0; i < 4; ++i) {
              GameObject* shard = GameObject::create("Shard", &go->transform());
              shard->transform().setLocalPosition({spots[i].x, spots[i].y, 0});
              shard->transform().setLocalRotation(float(i * 47));
              sprite(shard, "Glass/shard_" + std::to_string(i), kShardOrder);
              auto* body = shard->addComponent<gf::Rigidbody2D>();
              body->setMass(0.2f);
              auto* c = shard->addComponent<gf::CircleCollider2D>();
              c->setRadius(0.06f);
              c->setIsTrigger(true);  // shards fly through everything
            }
            auto* burst = go->addComponent<GlassBreakAnimationControl>();
            burst->secondCombination = second;
            burst->SpecialGlassBreakColor = gf::Color::fromHex("#ffe9a8");
            gf::destroy(go, 4.0f);
            return go;
          }};
}

gf::Prefab LevelPrefabs::faceCanvas() {
  return {"FaceCanvas", [] {
            GameObject* go = GameObject::createWith<gf::RectTransform>("Face Canvas");
            go->addComponent<gf::Canvas>()->sortingOrder = -10;  // under the game's own canvas
            return go;
          }};
}

gf::Prefab LevelPrefabs::face() {
  return {"Face", [] {
            GameObject* go = GameObject::createWith<gf::RectTransform>("Face");
            for (int i = 0; i < 2; ++i) {
              GameObject* look =
                  GameObject::createWith<gf::RectTransform>(i == 0 ? "Calm" : "Frightened", &go->transform());
              auto* image = look->addComponent<gf::Image>();
              image->raycastTarget = false;
              auto* fc = look->addComponent<FaceControl>();
              for (int v = 0; v < 3; ++v)
                fc->faceVariation.push_back((i == 0 ? "Glass/face_" : "Glass/face_scared_") + std::to_string(v));
              look->setActive(i == 0);
            }
            return go;
          }};
}

void LevelPrefabs::furnish(LevelControl& control) {
  control.Wall = wall();
  control.FaceGlass = wineGlass(true);
  control.FaceCanvas = faceCanvas();
}

void LevelPrefabs::install() {
  static bool done = false;
  if (!done) {
    done = true;
    LevelLoader::addPrefab(ball());
    LevelLoader::addPrefab(wineGlass(false));
    LevelLoader::addPrefab({"Ground", buildGround});
    LevelLoader::addPrefab({"Platform", buildPlatform});
    LevelLoader::addPrefab({"Crate", buildCrate});
    installPiecePrefabs();
  }
  gf::Physics2D::ignoreLayerCollision(Layers::Liquid, Layers::GlassRim);
  gf::Physics2D::ignoreLayerCollision(Layers::Liquid, Layers::Ball);
  gf::Physics2D::ignoreLayerCollision(Layers::Liquid, Layers::Rope);
  gf::Physics2D::ignoreLayerCollision(Layers::Rope, Layers::Rope);
}

}  // namespace glassfall
