#include "engine/time/Routine.h"

#include <algorithm>

#include "engine/time/Time.h"

namespace gf {

WaitAwaiter seconds(double s) { return {{RoutineWait::Kind::Seconds, Time::time() + s, {}}}; }
WaitAwaiter secondsRealtime(double s) { return {{RoutineWait::Kind::RealSeconds, Time::unscaledTime() + s, {}}}; }
WaitAwaiter nextFrame() { return {{RoutineWait::Kind::NextFrame, 0, {}}}; }
WaitAwaiter waitUntil(std::function<bool()> predicate) { return {{RoutineWait::Kind::Until, 0, std::move(predicate)}}; }

RoutineRunner::~RoutineRunner() { clear(); }

void RoutineRunner::clear() {
  for (auto& e : entries_)
    if (e.handle) e.handle.destroy();
  entries_.clear();
}

bool RoutineRunner::resumeOne(Entry& e) {
  // Returns false when the routine has finished.
  Routine::Handle h = e.handle;
  h.promise().wait = {};
  h.resume();
  if (h.promise().error) {
    auto err = h.promise().error;
    h.promise().error = nullptr;
    std::rethrow_exception(err);
  }
  return !h.done();
}

uint64_t RoutineRunner::start(const Object* owner, Routine routine) {
  Routine::Handle h = routine.release();
  if (!h) return 0;
  uint64_t id = nextId_++;
  entries_.push_back({id, owner ? owner->lifeToken() : nullptr, owner, h});
  // Like a phone engine, the routine runs at once up to its first wait. Look the entry up by
  // id afterwards: the routine may have started others and moved the list.
  bool alive = resumeOne(entries_.back());
  auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.id == id; });
  if (it != entries_.end() && !alive) it->stopped = true;
  return id;
}

void RoutineRunner::stop(uint64_t id) {
  for (auto& e : entries_)
    if (e.id == id) e.stopped = true;
}

void RoutineRunner::stopAll(const Object* owner) {
  for (auto& e : entries_)
    if (e.ownerPtr == owner) e.stopped = true;
}

void RoutineRunner::run(double gameTime, double unscaledTime, bool gameTimeFrozen) {
  size_t n = entries_.size();
  for (size_t i = 0; i < n; ++i) {
    if (entries_[i].stopped) continue;
    if (entries_[i].owner && !entries_[i].owner->object) {
      entries_[i].stopped = true;
      continue;
    }
    const RoutineWait& w = entries_[i].handle.promise().wait;
    bool ready = false;
    switch (w.kind) {
      case RoutineWait::Kind::None:
      case RoutineWait::Kind::NextFrame: ready = !gameTimeFrozen; break;
      case RoutineWait::Kind::Seconds: ready = !gameTimeFrozen && gameTime >= w.until - 1e-9; break;
      case RoutineWait::Kind::RealSeconds: ready = unscaledTime >= w.until - 1e-9; break;
      case RoutineWait::Kind::Until: ready = !gameTimeFrozen && w.predicate && w.predicate(); break;
    }
    if (!ready) continue;
    uint64_t id = entries_[i].id;
    bool alive = resumeOne(entries_[i]);
    // The list may have grown (a routine started another); find our entry again.
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.id == id; });
    if (it != entries_.end() && !alive) it->stopped = true;
  }
  for (auto& e : entries_)
    if (e.stopped && e.handle) {
      e.handle.destroy();
      e.handle = {};
    }
  std::erase_if(entries_, [](const Entry& e) { return !e.handle; });
}

}  // namespace gf
