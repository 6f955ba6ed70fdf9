#include "generator/BallTracer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <set>

#include "canvas/GameCanvasControl.h"
#include "core/GameFacts.h"
#include "core/GameManager.h"
#include "core/PrefKeys.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "pieces/BallControl.h"
#include "pieces/StarControl.h"
#include "pieces/WineGlassHeadControl.h"
#include "platform/DeviceInfo.h"
#include "scenes/GameSession.h"
#include "scenes/LevelAutoplay.h"
#include "scenes/LevelLoader.h"
#include "solver/LevelLab.h"

namespace glassfall::gen {

namespace {

std::string topName(gf::GameObject* go) {
  if (!go) return {};
  return go->transform().root()->gameObject()->name;
}

// Rides on a released ball and notes every object it touches.
class TouchRecorder : public gf::Component {
 public:
  BallTrace* trace = nullptr;
  double releasedAt = 0;
  void onCollisionEnter2D(const gf::Collision2D& c) override { note(c.gameObject); }
  void onTriggerEnter2D(gf::Collider2D& other) override { note(other.gameObject()); }

 private:
  void note(gf::GameObject* other) {
    if (!trace || !other) return;
    float t = float(gf::Engine::get().time().time - releasedAt);
    trace->touches.push_back({t, topName(other)});
  }
};

// The level text the scratch scene builds from.
std::string& currentText() {
  static std::string text;
  return text;
}

// How far a glass moves before it counts as set going.
constexpr float kMovedDistance = 0.06f;

bool decided() { return GameManager::Instance && GameManager::Instance->LevelOver; }

}  // namespace

float BallTrace::firstTouchOf(const std::string& kind) const {
  for (const auto& t : touches)
    if (kindOfName(t.name) == kind) return t.t;
  return -1;
}

float BallTrace::firstTouch() const {
  if (!touches.empty()) return touches.front().t;
  return path.empty() ? 0 : path.back().t;
}

std::vector<std::string> TraceResult::touchedKinds() const {
  std::set<std::string> kinds;
  for (const auto& b : balls)
    for (const auto& t : b.touches) kinds.insert(kindOfName(t.name));
  return {kinds.begin(), kinds.end()};
}

bool TraceResult::brokeThroughAChain() const {
  return std::any_of(brokenGlasses.begin(), brokenGlasses.end(), [&](const BrokenGlass& g) {
    for (const auto& b : balls)
      for (const auto& t : b.touches)
        if (t.name == g.name && b.releasedAt + t.t <= g.movedAt + 0.02f) return false;  // a ball set it going
    return true;
  });
}

struct BallTracer::Session {
  std::filesystem::path folder;
  std::unique_ptr<GameSession> game;
};

BallTracer::BallTracer() = default;

BallTracer::~BallTracer() { release(); }

BallTracer::Session& BallTracer::session() {
  if (session_) return *session_;
  auto s = std::make_unique<Session>();
  std::string pattern = (std::filesystem::temp_directory_path() / "glassfall-gen-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a scratch folder in " + pattern);
  s->folder = pattern;
  // Wine as the solver rates levels: a 4 GB phone's, whatever this machine has.
  DeviceInfo::overrideMemory(LevelLab::kRatedMemoryMB);
  SessionOptions options;
  options.dataDir = pattern;
  options.seed = 1;
  options.headless = true;
  options.render = false;
  s->game = std::make_unique<GameSession>(options);
  // Every level index plays the draft in hand.
  s->game->engine().scenes().setProvider(1, kLevelCount, [](int level) {
    LevelLoader::build(currentText(), "level " + std::to_string(level) + " (draft)");
  });
  s->game->bootToHome();
  session_ = std::move(s);
  return *session_;
}

void BallTracer::release() {
  if (!session_) return;
  session_->game.reset();
  DeviceInfo::overrideMemory(std::nullopt);
  std::error_code ignored;
  std::filesystem::remove_all(session_->folder, ignored);
  session_.reset();
}

TraceResult BallTracer::run(const LevelDraft& draft, int level, double followSeconds) {
  return run(draft.toJson(level, "draft"), draft.drops, followSeconds);
}

TraceResult BallTracer::run(const nlohmann::json& levelFile, const std::vector<DraftDrop>& drops, double followSeconds,
                            uint64_t seed) {
  gf::Engine& engine = session().game->engine();
  nlohmann::json doc = levelFile;
  doc.erase("solution");  // the tracer plays the drops itself
  doc.erase("rating");
  const int level = doc.value("level", 1);
  currentText() = doc.dump();
  Keys::CurrentLevel.set(level);
  gf::Random::seed(seed);  // the same play every time, as the solver's seeds
  if (GameCanvasControl::Instance) GameCanvasControl::Instance->ShowGamePlayPanel();
  lastLevelLoadError().clear();
  engine.scenes().loadScene(level);
  engine.runFrame();
  if (!lastLevelLoadError().empty()) throw std::runtime_error(lastLevelLoadError());

  TraceResult result;
  result.balls.reserve(drops.size());
  // When each glass broke (game seconds since the load), watched frame by frame.
  struct Watched {
    std::string name;
    gf::Ref<WineGlassHeadControl> head;
    gf::Ref<gf::Transform> at;
    gf::Vec2 start;
    double movedAt = -1, brokeAt = -1;
  };
  std::vector<Watched> watched;
  const double loadedAt = engine.time().time;
  for (gf::GameObject* g : gf::GameObject::findGameObjectsWithTag("WineGlass")) {
    gf::Transform* rim = g->transform().child(0);
    watched.push_back({g->name,
                       rim ? rim->gameObject()->getComponent<WineGlassHeadControl>() : nullptr,
                       &g->transform(),
                       {g->transform().position().x, g->transform().position().y}});
  }
  std::vector<std::pair<gf::Ref<gf::Rigidbody2D>, BallTrace*>> followed;
  std::vector<double> releasedAt;
  auto sample = [&] {
    double now = engine.time().time;
    for (Watched& w : watched) {
      if (w.brokeAt < 0 && w.head && w.head->taken) w.brokeAt = now - loadedAt;
      // Set going: moved off its spot (it stood still until the first drop).
      if (w.movedAt < 0 && !followed.empty() && w.at) {
        gf::Vec3 p = w.at->position();
        if (std::hypot(p.x - w.start.x, p.y - w.start.y) > kMovedDistance) w.movedAt = now - loadedAt;
      }
    }
    for (size_t i = 0; i < followed.size(); ++i) {
      if (!followed[i].first) continue;  // a piece took the ball away
      gf::Vec2 p = followed[i].first->position(), v = followed[i].first->velocity();
      followed[i].second->path.push_back({float(now - releasedAt[i]), p.x, p.y, v.x, v.y});
    }
  };
  auto runFor = [&](double seconds) {
    double until = engine.time().time + seconds;
    while (engine.time().time < until && !decided()) {
      engine.runFrame();
      sample();
    }
  };
  for (size_t i = 0; i < drops.size() && !decided(); ++i) {
    if (i > 0)
      runFor(0.5 + drops[i].wait);
    else if (drops[i].wait > 0)
      runFor(drops[i].wait);
    if (i == 0)
      for (Watched& w : watched)
        if (w.at) w.start = {w.at->position().x, w.at->position().y};
    if (!LevelAutoplay::dropAt(drops[i].x)) break;
    for (BallControl* b : gf::GameObject::findObjectsOfType<BallControl>()) {
      if (!b->ballDropped || b->gameObject()->getComponent<TouchRecorder>()) continue;
      result.balls.emplace_back();
      auto* rec = b->gameObject()->addComponent<TouchRecorder>();
      rec->trace = &result.balls.back();
      rec->releasedAt = engine.time().time - 1.0 / 60;
      result.balls.back().releasedAt = float(rec->releasedAt - loadedAt);
      followed.push_back(
          {gf::Ref<gf::Rigidbody2D>(b->gameObject()->getComponent<gf::Rigidbody2D>()), &result.balls.back()});
      releasedAt.push_back(rec->releasedAt);
    }
  }
  runFor(followSeconds);
  for (gf::GameObject* g : gf::GameObject::findGameObjectsWithTag("WineGlass")) {
    ++result.glasses;
    gf::Transform* rim = g->transform().child(0);
    auto* head = rim ? rim->gameObject()->getComponent<WineGlassHeadControl>() : nullptr;
    if (head && head->taken) ++result.broken;
  }
  for (const Watched& w : watched)
    if (w.brokeAt >= 0)
      result.brokenGlasses.push_back({w.name, float(w.brokeAt), float(w.movedAt < 0 ? w.brokeAt : w.movedAt)});
  for (StarControl* star : gf::GameObject::findObjectsOfType<StarControl>()) result.starsTaken += star->taken;
  result.won = decided() && GameManager::allGlassesTaken();
  // Leave the level before the traces' recorders go away with it.
  for (BallControl* b : gf::GameObject::findObjectsOfType<BallControl>())
    if (auto* rec = b->gameObject()->getComponent<TouchRecorder>()) rec->trace = nullptr;
  return result;
}

}  // namespace glassfall::gen
