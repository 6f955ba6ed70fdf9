#include "pieces/BallControl.h"

#include <algorithm>

#include "canvas/EscapeKeyControl.h"
#include "canvas/GameCanvasControl.h"
#include "core/GameManager.h"
#include "core/LevelControl.h"
#include "core/ThemeManager.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "pieces/ContactRules.h"
#include "pieces/MoveableObjectControl.h"
#include "pieces/StarControl.h"

namespace glassfall {

namespace {
float pointerWorldX() {
  gf::Camera* cam = gf::Camera::main();
  if (!cam) return 0;
  gf::Vec2 p = gf::Input::mousePosition();
  return cam->screenToWorld(p).x;
}
float screenEdgeX() {
  gf::Camera* cam = gf::Camera::main();
  if (!cam) return 2.8f;
  return cam->screenToWorld({float(gf::Screen::width()), float(gf::Screen::height())}).x;
}
bool permitDrop(const gf::Ref<GameManager>& manager) { return manager && manager->permitDrop; }
bool touchOnPlayArea() { return GameCanvasControl::Instance && GameCanvasControl::Instance->TouchDetected; }
}  // namespace

void BallControl::onEnable() {
  rb = getComponent<gf::Rigidbody2D>();
  if (manager) manager->permitDrop = true;
  if (rb) currentRotation = rb->rotation();
}

void BallControl::takeSprite() {
  ThemeManager* themes = ThemeManager::Instance.get();
  LevelControl* level = LevelControl::Instance.get();
  if (!themes || !level) return;
  int k = level->ballDropped;
  if (k < 0 || k >= int(themes->BallSprite.size()) || themes->BallSprite[k].empty()) return;
  if (auto* sprite = getComponent<gf::SpriteRenderer>()) sprite->spriteName = themes->BallSprite[k];
  SpriteSet = true;
}

void BallControl::start() {
  LevelControl* level = LevelControl::Instance.get();
  doNotGrabStar = level && level->ballDoNotGrabStar;
  takeSprite();
  float size = level ? level->ballSize : 1.0f;
  gf::doScale(*transform(), gf::Vec3{size, size, size}, 0.25f).setEase(gf::Ease::OutBack);
}

void BallControl::update() {
  if (!SpriteSet) takeSprite();
  if (gf::Input::getMouseButtonUp() && !ballDropped && permitDrop(manager) && dragStarted) {
    ballDropped = true;
    DropTheBall();
  }
  const bool held = gf::Input::getMouseButton();
  if (held && !dragStarted && touchOnPlayArea()) {
    dragStarted = true;
    recordedPosition = pointerWorldX();
  }
  if (held && !ballDropped && permitDrop(manager) && dragStarted && touchOnPlayArea()) {
    if (gf::Transform* guide = transform()->child(0)) guide->gameObject()->setActive(true);
    float p = pointerWorldX();
    moveAlongTop(transform()->position().x + 1.5f * (p - recordedPosition));
    recordedPosition = p;
  }
  steerFromKeys();
}

void BallControl::moveAlongTop(float x) {
  float edge = screenEdgeX();
  gf::Vec3 pos = transform()->position();
  x = std::clamp(x, -(edge - 0.225f), edge - 0.225f);
  transform()->setPosition({x, pos.y, 0});
}

// The keyboard's way to the same two moves as the finger's: a tap of Left/Right steps the waiting
// ball a tenth of a unit, holding slides it, Space lets it go. A drag in progress keeps the ball
// to the pointer.
void BallControl::steerFromKeys() {
  if (ballDropped || !permitDrop(manager) || dragStarted || !EscapeKeyControl::levelHasKeys()) return;
  using gf::Input;
  auto held = [](const char* a, const char* b) { return Input::getKey(a) || Input::getKey(b); };
  auto pressed = [](const char* a, const char* b) { return Input::getKeyDown(a) || Input::getKeyDown(b); };
  float dt = gf::Engine::get().time().deltaTime;
  float step = 0;
  if (pressed("Right", "D")) step += kKeyStep;
  if (pressed("Left", "A")) step -= kKeyStep;
  float dir = float(held("Right", "D")) - float(held("Left", "A"));
  keyHeldTime_ = dir != 0 ? keyHeldTime_ + dt : 0;
  float slide = keyHeldTime_ > kKeySlideDelay ? dir * kKeySpeed * dt : 0;
  slide += std::clamp(Input::steer(), -1.0f, 1.0f) * kKeySpeed * dt;
  if (step != 0 || slide != 0) {
    if (gf::Transform* guide = transform()->child(0)) guide->gameObject()->setActive(true);
    moveAlongTop(transform()->position().x + step + slide);
  }
  if (Input::getKeyDown("Space") || Input::getKeyDown("Down") || Input::getKeyDown("Return") ||
      Input::getKeyDown("Keypad Enter")) {
    Input::takeKeyDown("Return");
    Input::takeKeyDown("Keypad Enter");
    ballDropped = true;
    DropTheBall();
  }
}

void BallControl::DropTheBall() {
  if (manager) manager->permitDrop = false;
  if (gf::Transform* guide = transform()->child(0)) guide->gameObject()->setActive(false);
  if (rb) rb->setBodyType(gf::RigidbodyType2D::Dynamic);
  LevelControl* level = LevelControl::Instance.get();
  if (!level) return;
  level->ballDropped += 1;
  if (level->ballDropped < level->numberOfBall) invoke("LaunchAnotherBall", 0.5f, [this] { LaunchAnotherBall(); });
}

void BallControl::LaunchAnotherBall() {
  if (manager) manager->GenerateBall();
}

void BallControl::fixedUpdate() {
  if (!rb) return;
  gf::Vec2 v = rb->velocity();
  currentRotation -= 5 * v.x;
  rb->setRotation(currentRotation);
  rememberFallSpeed(v.y, MaxVelocity, shouldPlaySound);
}

void BallControl::onCollisionEnter2D(const gf::Collision2D& collision) {
  gf::GameObject* other = collision.gameObject;
  if (!other) return;
  playHitSound(*other, HitSoundOf::Ball, MaxVelocity, shouldPlaySound);
  if (groundsOnContact(*other)) Grounded = true;
}

void BallControl::onTriggerEnter2D(gf::Collider2D& other) {
  if (doNotGrabStar) return;
  if (StarControl* star = StarControl::of(other)) star->Collect();
}

gf::ComponentType BallControl::fieldTable() {
  return gf::ComponentTypeBuilder<BallControl>("BallControl")
      .field("doNotGrabStar", &BallControl::doNotGrabStar)
      .build();
}

void SpecialBallCondition::update() {
  for (gf::GameObject* ball : gf::GameObject::findGameObjectsWithTag("Ball"))
    if (auto* body = ball->getComponent<gf::Rigidbody2D>()) body->setMass(mass);
}

gf::ComponentType SpecialBallCondition::fieldTable() {
  return gf::ComponentTypeBuilder<SpecialBallCondition>("SpecialBallCondition")
      .field("mass", &SpecialBallCondition::mass)
      .build();
}

}  // namespace glassfall
