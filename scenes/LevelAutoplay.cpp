#include "scenes/LevelAutoplay.h"

#include <cmath>
#include <cstdio>

#include "canvas/GameCanvasControl.h"
#include "core/GameManager.h"
#include "core/LevelControl.h"
#include "core/PrefKeys.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "pieces/BallControl.h"
#include "pieces/WineGlassHeadControl.h"
#include "services/SDKManager.h"

namespace glassfall {

namespace {
gf::Engine& engine() { return gf::Engine::get(); }
bool decided() { return GameManager::Instance && GameManager::Instance->LevelOver; }

BallControl* waitingBall() {
  if (!GameManager::Instance || !GameManager::Instance->permitDrop) return nullptr;
  for (BallControl* b : gf::GameObject::findObjectsOfType<BallControl>())
    if (!b->ballDropped) return b;
  return nullptr;
}

// A point on the play area: a little below the ball, clear of the buttons along the top.
gf::Vec2 toScreen(gf::Vec2 world) {
  gf::Camera* cam = gf::Camera::main();
  return cam ? cam->worldToScreen(world) : gf::Vec2{};
}
}  // namespace

std::string AutoplayResult::describe() const {
  char buf[160];
  const char* outcome = won ? "won" : lost ? "lost" : "undecided";
  if (won)
    std::snprintf(buf, sizeof buf, "level %d: %s with %d star%s, %d ball%s dropped, %.2f s", level, outcome, stars,
                  stars == 1 ? "" : "s", ballsDropped, ballsDropped == 1 ? "" : "s", seconds);
  else
    std::snprintf(buf, sizeof buf, "level %d: %s, %d ball%s dropped, %.2f s", level, outcome, ballsDropped,
                  ballsDropped == 1 ? "" : "s", seconds);
  return buf;
}

std::string AutoplayResult::json() const {
  char buf[256];
  const char* result = won ? "won" : lost ? "lost" : "undecided";
  std::string starText = won ? std::to_string(stars) : "null";
  std::snprintf(buf, sizeof buf,
                "{\"level\":%d,\"result\":\"%s\",\"stars\":%s,\"ballsDropped\":%d,\"glasses\":%d,\"broken\":%d,\"seconds\":%.2f}",
                level, result, starText.c_str(), ballsDropped, glasses, broken, seconds);
  return buf;
}

bool LevelAutoplay::dropAt(float x) {
  double waited = 0;
  BallControl* ball = nullptr;
  while (!(ball = waitingBall()) && waited < 5 && !decided()) {
    engine().runFrame();
    waited += engine().time().unscaledDeltaTime;
  }
  if (!ball || decided()) return false;
  engine().runFrames(2);  // let the ball start (its pop-in and sprite)
  gf::Vec3 at = ball->transform()->position();
  // The finger goes down below the ball, then moves by two thirds of the way (the ball follows
  // one and a half times the finger's motion), then lifts.
  gf::Vec2 start{at.x, at.y - 1.5f};
  gf::Vec2 end{at.x + (x - at.x) / 1.5f, start.y};
  gf::ScriptedPointer::down(toScreen(start));
  engine().runFrames(2);  // the touch reaches the play area, then the ball takes the drag
  const int steps = 8;
  for (int i = 1; i <= steps; ++i) {
    gf::ScriptedPointer::move(toScreen(gf::lerp(start, end, float(i) / steps)));
    engine().runFrame();
  }
  gf::ScriptedPointer::up(toScreen(end));
  engine().runFrame();
  return true;
}

void LevelAutoplay::settle(double seconds) {
  double t = 0;
  while (t < seconds && !decided()) {
    engine().runFrame();
    t += engine().time().deltaTime;
  }
}

AutoplayResult LevelAutoplay::play(int level, const std::vector<float>& drops, double limitSeconds) {
  AutoplayResult r;
  r.level = level;
  // As a level button starts a level.
  Keys::CurrentLevel.set(level);
  if (GameManager::Instance) GameManager::Instance->currentLevelRetryNumber = 0;
  if (GameCanvasControl::Instance) GameCanvasControl::Instance->ShowGamePlayPanel();
  engine().scenes().loadScene(level);
  if (SDKManager::Instance) SDKManager::Instance->levelSratEvent(level);
  engine().runFrame();
  double started = engine().time().time;
  for (float x : drops) {
    if (decided()) break;
    dropAt(x);
  }
  double lastDrop = engine().time().time;
  while (!decided() && engine().time().time - lastDrop < limitSeconds) engine().runFrame();
  r.seconds = engine().time().time - started;
  for (gf::GameObject* g : gf::GameObject::findGameObjectsWithTag("WineGlass")) {
    ++r.glasses;
    gf::Transform* rim = g->transform().child(0);
    auto* head = rim ? rim->gameObject()->getComponent<WineGlassHeadControl>() : nullptr;
    if (head && head->taken) ++r.broken;
  }
  LevelControl* lc = LevelControl::Instance.get();
  r.ballsDropped = lc ? lc->ballDropped : 0;
  if (decided()) {
    r.won = GameManager::allGlassesTaken();
    r.lost = !r.won;
    if (r.won && lc) r.stars = GameManager::starsFor(lc->ballRequired, lc->ballDropped);
  }
  return r;
}

}  // namespace glassfall
