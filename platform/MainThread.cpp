#include "platform/MainThread.h"

#include <algorithm>
#include <mutex>
#include <vector>

#include "engine/core/Engine.h"

namespace glassfall {

namespace {

struct Entry {
  double due;  // unscaled time; negative: as soon as the next frame runs
  unsigned long long order;
  std::function<void()> fn;
};

struct Queue {
  std::mutex lock;
  std::vector<Entry> entries;
  unsigned long long next = 0;
};

Queue& queue() {
  static Queue q;
  return q;
}

// Background work not yet known to be finished (main thread only).
std::vector<std::function<bool(bool)>>& working() {
  static std::vector<std::function<bool(bool)>> w;
  return w;
}

class MainThreadPump : public gf::EngineSystem {
 public:
  ~MainThreadPump() override { MainThread::clear(); }
  void onBeginFrame() override { MainThread::runDue(); }
  int order() const override { return -100; }
};

void ensurePump() {
  gf::Engine* engine = gf::Engine::instance();
  if (engine && !engine->system<MainThreadPump>()) engine->addSystem<MainThreadPump>();
}

double now() {
  gf::Engine* engine = gf::Engine::instance();
  return engine ? engine->time().unscaledTime : 0;
}

void add(double due, std::function<void()> fn) {
  Queue& q = queue();
  std::lock_guard guard(q.lock);
  q.entries.push_back({due, q.next++, std::move(fn)});
}

}  // namespace

void MainThread::post(std::function<void()> fn) {
  add(-1, std::move(fn));
  ensurePump();
}

void MainThread::postAfter(double unscaledSeconds, std::function<void()> fn) {
  add(now() + std::max(0.0, unscaledSeconds), std::move(fn));
  ensurePump();
}

void MainThread::started(std::function<bool(bool)> finished) {
  std::erase_if(working(), [](const auto& f) { return f(false); });
  working().push_back(std::move(finished));
}

void MainThread::finishBackgroundWork() {
  std::vector<std::function<bool(bool)>> waits;
  waits.swap(working());
  for (auto& finished : waits) finished(true);
}

void MainThread::runDue() {
  Queue& q = queue();
  const double t = now();
  std::vector<Entry> due;
  {
    std::lock_guard guard(q.lock);
    auto split = std::stable_partition(q.entries.begin(), q.entries.end(), [t](const Entry& e) { return e.due > t; });
    due.assign(std::make_move_iterator(split), std::make_move_iterator(q.entries.end()));
    q.entries.erase(split, q.entries.end());
  }
  std::sort(due.begin(), due.end(),
            [](const Entry& a, const Entry& b) { return a.due != b.due ? a.due < b.due : a.order < b.order; });
  for (auto& e : due) e.fn();  // a call may post more: they wait for the next frame
}

void MainThread::clear() {
  Queue& q = queue();
  std::lock_guard guard(q.lock);
  q.entries.clear();
}

size_t MainThread::pending() {
  Queue& q = queue();
  std::lock_guard guard(q.lock);
  return q.entries.size();
}

}  // namespace glassfall
