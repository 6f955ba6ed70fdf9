#include "pieces/WineGlassControl.h"

#include "core/DeviceSupportControl.h"
#include "core/GameManager.h"
#include "core/LevelControl.h"
#include "core/PrefKeys.h"
#include "core/ThemeManager.h"
#include "engine/core/Engine.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "pieces/BallControl.h"
#include "pieces/WineGlassHeadControl.h"

namespace glassfall {

void WineGlassControl::onEnable() { UpdateWineGlass(); }

WineGlassHeadControl* WineGlassControl::head() const {
  gf::Transform* rim = transform()->child(0);
  return rim ? rim->gameObject()->getComponent<WineGlassHeadControl>() : nullptr;
}

bool WineGlassControl::broken() const {
  WineGlassHeadControl* h = head();
  return h && h->taken;
}

float WineGlassControl::speed() const {
  auto* body = getComponent<gf::Rigidbody2D>();
  return body ? body->velocity().length() : 0.0f;
}

void WineGlassControl::UpdateWineGlass() {
  ThemeManager* themes = ThemeManager::Instance.get();
  if (!themes || set) return;
  set = true;
  auto* sprite = getComponent<gf::SpriteRenderer>();
  int colour = 0;
  bool tint = true;
  if (BossGlass) {
    LevelControl* level = LevelControl::Instance.get();
    if (Face && level && level->NewFaceCanvas) {
      newFace = gf::instantiate(Face, &level->NewFaceCanvas->transform());
      bool longDevice = DeviceSupportControl::Instance && DeviceSupportControl::Instance->LongDevice;
      float s = longDevice ? 0.55f : 0.7f;
      newFace->transform().setLocalScale({s, s, s});
      placeFace();
    }
    if (sprite) sprite->spriteName = BossGlassSprite;
    colour = Keys::LastWineGlassColor.get();
  } else if (Keys::WineGlassColor.get() == themes->numberOfWineColor - 1) {
    if (sprite) {
      sprite->spriteName = SpecialGlassSprite;
      sprite->color = gf::Color::white();
    }
    if (Straw) Straw->setActive(true);
    colour = Keys::WineGlassColor.get();
    tint = false;
  } else {
    if (sprite) sprite->spriteName = RegularGlassSprite;
    colour = Keys::WineGlassColor.get();
  }
  if (tint) {
    if (sprite) sprite->color = themes->glassColour(colour);
    if (Straw) Straw->setActive(false);
  }
  themes->setWineColour(colour);
  GlassSet = true;
}

void WineGlassControl::placeFace() {
  if (!newFace) return;
  gf::Camera* cam = gf::Camera::main();
  if (!cam) return;
  // Over the bowl, turning with the glass: the glass's origin is at the foot of the bowl.
  gf::Vec2 screen = cam->worldToScreen(transform()->transformPoint({0, kFaceHeight}));
  newFace->transform().setPosition({screen.x, screen.y, 0});  // a canvas's world space is the screen
  newFace->transform().setRotation(transform()->rotation());
}

void WineGlassControl::showFace(bool frightened) {
  if (!newFace) return;
  gf::Transform& f = newFace->transform();
  if (f.child(0)) f.child(0)->gameObject()->setActive(!frightened);
  if (f.child(1)) f.child(1)->gameObject()->setActive(frightened);
}

void WineGlassControl::update() {
  float dt = gf::Engine::get().time().deltaTime;
  if (BossGlass) {
    placeFace();
    if (ballCollided) {
      ballCollidingTimer -= dt;
      if (ballCollidingTimer <= 0) {
        ballCollided = false;
        showFace(speed() > 0.75f);
      }
    }
  }
  if (!GlassSet) UpdateWineGlass();
  if (broken()) walled = false;

  LevelControl* level = LevelControl::Instance.get();
  GameManager* gm = manager.get();
  if (level && level->ballDropped == level->numberOfBall && !(gm && gm->LevelOver)) {
    if (speed() < 0.75f && !walled) {
      staticTimer += dt;
      if (staticTimer > 3.0f && gm) gm->CheckGameOver();
    } else {
      staticTimer = 0;
    }
  }
  if (!walled || broken()) {
    walledTime = 0;
  } else {
    walledTime += dt;
    if (walledTime >= 1.0f)
      if (WineGlassHeadControl* h = head()) h->DestroyWineGlass();
  }
}

void WineGlassControl::onCollisionEnter2D(const gf::Collision2D& collision) {
  gf::GameObject* other = collision.gameObject;
  if (!other) return;
  WineGlassHeadControl* h = head();
  if (other->compareTag("Ground")) {
    if (!broken() && h) h->DestroyWineGlass();
  } else if (other->compareTag("Ball")) {
    ballCollided = true;
    ballCollidingTimer = 0.5f;
    if (BossGlass) showFace(true);
    auto* ball = other->getComponent<BallControl>();
    if (ball && ball->Grounded && !broken() && h) h->DestroyWineGlass();
  } else if (other->compareTag("Wall")) {
    ++wallContacts_;
    if (!broken()) walled = true;
  }
}

void WineGlassControl::onCollisionExit2D(const gf::Collision2D& collision) {
  // Each of the glass's colliders reports its own contact with the wall: the glass has left the
  // wall only when the last of them has.
  gf::GameObject* other = collision.gameObject;
  if (!other || !other->compareTag("Wall")) return;
  if (wallContacts_ > 0) --wallContacts_;
  if (wallContacts_ == 0) walled = false;
}

gf::ComponentType WineGlassControl::fieldTable() {
  return gf::ComponentTypeBuilder<WineGlassControl>("WineGlassControl")
      .field("SpecialGlassSprite", &WineGlassControl::SpecialGlassSprite)
      .field("RegularGlassSprite", &WineGlassControl::RegularGlassSprite)
      .field("BossGlassSprite", &WineGlassControl::BossGlassSprite)
      .field("Straw", &WineGlassControl::Straw)
      .build();
}

}  // namespace glassfall
