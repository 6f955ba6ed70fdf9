#include "scenes/LevelAutoplay.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <set>

#include "canvas/GameCanvasControl.h"
#include "core/GameManager.h"
#include "core/LevelControl.h"
#include "core/PrefKeys.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "pieces/BallControl.h"
#include "pieces/WineGlassControl.h"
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

// What the run in progress keeps besides the engine's own state.
struct AutoplayLog {
  std::set<std::string> touched;
};

namespace {
std::shared_ptr<AutoplayLog> currentLog;

// Hears every touch of one ball and notes the top-level object it met, while its run lasts (the
// ball may outlive the run: a won level goes on to its ceremony).
class TouchLog : public gf::Behaviour {
 public:
  explicit TouchLog(std::weak_ptr<AutoplayLog> log) : log_(std::move(log)) {}
  void onCollisionEnter2D(const gf::Collision2D& c) override { note(c.gameObject); }
  void onTriggerEnter2D(gf::Collider2D& other) override { note(other.gameObject()); }

 private:
  void note(gf::GameObject* other) {
    auto log = log_.lock();
    if (!other || !log) return;
    while (other->parentObject()) other = other->parentObject();
    if (other->tag != "Ball") log->touched.insert(other->name);
  }
  std::weak_ptr<AutoplayLog> log_;
};

// One frame; balls that appeared in it get their touch log before the next physics step.
void frame() {
  engine().runFrame();
  if (!currentLog) return;
  for (gf::GameObject* ball : gf::GameObject::findGameObjectsWithTag("Ball"))
    if (!ball->getComponent<TouchLog>()) ball->addComponent<TouchLog>(currentLog);
}

// Nothing that can still change the level moves: balls, glasses, crates and platforms with
// bodies are still (or asleep), and no glass leans on a wall.
bool sceneAtRest() {
  const float still = 0.05f;
  for (const char* tag : {"Ball", "WineGlass", "MoveObject", "Platform"})
    for (gf::GameObject* go : gf::GameObject::findGameObjectsWithTag(tag)) {
      auto* body = go->getComponent<gf::Rigidbody2D>();
      if (body && body->bodyType() != gf::RigidbodyType2D::Static && !body->isSleeping() &&
          body->velocity().length() >= still)
        return false;
      auto* glass = go->getComponent<WineGlassControl>();
      if (glass && glass->walled) return false;
    }
  return true;
}

// The shortest text (three significant digits at least) that reads back as the same float, so a
// drop written out, say in an audit's report, replays exactly: 1.275 stays "1.275", not "1.27".
std::string shortest(float v) {
  char buf[32];
  for (int digits = 3; digits <= 9; ++digits) {
    std::snprintf(buf, sizeof buf, "%.*g", digits, double(v));
    if (std::strtof(buf, nullptr) == v) break;
  }
  return buf;
}
}  // namespace

std::string AutoplayDrop::text() const { return wait > 0 ? shortest(x) + "@" + shortest(wait) : shortest(x); }

bool AutoplayDrop::parse(const std::string& text, AutoplayDrop& out, std::string& why) {
  auto number = [&](const std::string& part, float& value) {
    try {
      size_t used = 0;
      double v = std::stod(part, &used);
      if (used != part.size() || !std::isfinite(v)) return false;
      value = float(v);
      return std::isfinite(value);
    } catch (const std::exception&) {
      return false;
    }
  };
  size_t at = text.find('@');
  AutoplayDrop d;
  if (!number(text.substr(0, at), d.x) || (at != std::string::npos && !number(text.substr(at + 1), d.wait))) {
    why = "\"" + text + "\" is not a drop: a finite number x, or \"x@t\" to wait t seconds before the release";
    return false;
  }
  if (std::fabs(d.x) > 100) {
    why = "\"" + text + "\": a drop's x is a world position, within -100..100";
    return false;
  }
  if (d.wait < 0 || d.wait > 60) {
    why = "\"" + text + "\": the wait before a release is 0 to 60 seconds";
    return false;
  }
  out = d;
  return true;
}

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
  std::snprintf(
      buf, sizeof buf,
      "{\"level\":%d,\"result\":\"%s\",\"stars\":%s,\"ballsDropped\":%d,\"glasses\":%d,\"broken\":%d,\"seconds\":%.2f",
      level, result, starText.c_str(), ballsDropped, glasses, broken, seconds);
  std::string out = buf;
  if (!touched.empty()) {
    out += ",\"touched\":[";
    for (size_t i = 0; i < touched.size(); ++i) out += (i ? ",\"" : "\"") + touched[i] + "\"";
    out += "]";
  }
  return out + "}";
}

LevelAutoplay::Release::Release() {
  double waited = 0;
  while (!(ball_ = waitingBall()) && waited < 5 && !decided()) {
    frame();
    waited += engine().time().unscaledDeltaTime;
  }
  if (!ball_ || decided()) {
    ball_ = nullptr;
    return;
  }
  frame();  // let the ball start (its pop-in and sprite)
  frame();
}

void LevelAutoplay::Release::hold(float wait) {
  // One running sum of the frames held, so that a hold made in steps ends on the very frame one
  // made at once would.
  while (ball_ && held_ < wait && !decided()) {
    frame();
    held_ += engine().time().deltaTime;
  }
}

bool LevelAutoplay::Release::letGo(float x) {
  if (!ball_ || decided() || !waitingBall()) return false;
  BallControl* ball = ball_;
  ball_ = nullptr;
  gf::Vec3 at = ball->transform()->position();
  // The finger goes down below the ball, then moves by two thirds of the way (the ball follows
  // one and a half times the finger's motion), then lifts.
  gf::Vec2 start{at.x, at.y - 1.5f};
  gf::Vec2 end{at.x + (x - at.x) / 1.5f, start.y};
  gf::ScriptedPointer::down(toScreen(start));
  frame();  // the touch reaches the play area, then the ball takes the drag
  frame();
  const int steps = 8;
  for (int i = 1; i <= steps; ++i) {
    gf::ScriptedPointer::move(toScreen(gf::lerp(start, end, float(i) / steps)));
    frame();
  }
  gf::ScriptedPointer::up(toScreen(end));
  frame();
  return true;
}

bool LevelAutoplay::dropAt(float x, float wait) {
  Release release;
  release.hold(wait);
  return release.letGo(x);
}

void LevelAutoplay::settle(double seconds) {
  double t = 0;
  while (t < seconds && !decided()) {
    frame();
    t += engine().time().deltaTime;
  }
}

AutoplayResult LevelAutoplay::play(int level, const std::vector<float>& drops, double limitSeconds) {
  AutoplayPlan plan;
  plan.level = level;
  for (float x : drops) plan.drops.push_back({x, 0});
  plan.limitSeconds = limitSeconds;
  plan.endWhenSettled = false;
  return play(plan);
}

AutoplayResult LevelAutoplay::play(const AutoplayPlan& plan) {
  Run run(plan);
  for (const AutoplayDrop& d : plan.drops) run.drop(d);
  return run.finish();
}

LevelAutoplay::Run::Run(const AutoplayPlan& plan) : plan_(plan), log_(std::make_shared<AutoplayLog>()) {
  currentLog = plan.logTouches ? log_ : nullptr;
  // As a level button starts a level.
  Keys::CurrentLevel.set(plan.level);
  if (GameManager::Instance) GameManager::Instance->currentLevelRetryNumber = 0;
  if (GameCanvasControl::Instance) GameCanvasControl::Instance->ShowGamePlayPanel();
  engine().scenes().loadScene(plan.level);
  if (SDKManager::Instance) SDKManager::Instance->levelSratEvent(plan.level);
  if (plan.seed >= 0) gf::Random::seed(uint64_t(plan.seed));
  frame();
  started_ = engine().time().time;
}

LevelAutoplay::Run::~Run() {
  if (currentLog == log_) currentLog = nullptr;
}

void LevelAutoplay::Run::drop(const AutoplayDrop& d) {
  ready();
  hold(d.wait);
  letGo(d.x);
}

void LevelAutoplay::Run::ready() {
  release_.reset();
  if (!decided()) release_ = std::make_unique<Release>();
}

void LevelAutoplay::Run::hold(float wait) {
  if (release_) release_->hold(wait);
}

void LevelAutoplay::Run::letGo(float x) {
  if (release_) release_->letGo(x);
  release_.reset();
}

AutoplayResult LevelAutoplay::Run::finish() {
  const AutoplayPlan& plan = plan_;
  AutoplayResult r;
  r.level = plan.level;
  double lastDrop = engine().time().time, restingSince = -1;
  LevelControl* lc = LevelControl::Instance.get();
  const bool ballsLeft = lc && int(plan.drops.size()) < lc->numberOfBall;
  while (!decided() && engine().time().time - lastDrop < plan.limitSeconds) {
    frame();
    if (!plan.endWhenSettled || !ballsLeft) continue;
    double now = engine().time().time;
    if (!sceneAtRest())
      restingSince = -1;
    else if (restingSince < 0)
      restingSince = now;
    else if (now - restingSince >= 1.0) {
      r.settled = true;
      break;
    }
  }
  currentLog = nullptr;
  r.seconds = engine().time().time - started_;
  for (gf::GameObject* g : gf::GameObject::findGameObjectsWithTag("WineGlass")) {
    ++r.glasses;
    gf::Transform* rim = g->transform().child(0);
    auto* head = rim ? rim->gameObject()->getComponent<WineGlassHeadControl>() : nullptr;
    if (head && head->taken) ++r.broken;
  }
  lc = LevelControl::Instance.get();
  r.ballsDropped = lc ? lc->ballDropped : 0;
  if (decided()) {
    r.won = GameManager::allGlassesTaken();
    r.lost = !r.won;
    if (r.won && lc) r.stars = GameManager::starsFor(lc->ballRequired, lc->ballDropped);
  }
  r.touched.assign(log_->touched.begin(), log_->touched.end());
  return r;
}

}  // namespace glassfall
