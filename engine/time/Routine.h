#pragma once
// Routines: C++20 coroutines owned by a behaviour, resumed once a frame by the engine.
//   Routine blink() { while (true) { co_await seconds(0.5f); ... } }
//   startRoutine(blink());
// Waits count game time (they stop while timeScale is 0) unless they say otherwise.
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"

namespace gf {

struct RoutineWait {
  enum class Kind { None, NextFrame, Seconds, RealSeconds, Until };
  Kind kind = Kind::None;
  double until = 0;  // absolute time on the clock the kind names
  std::function<bool()> predicate;
};

class Routine {
 public:
  struct promise_type {
    RoutineWait wait;
    std::exception_ptr error;
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      reset();
      handle_ = o.handle_;
      o.handle_ = {};
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { reset(); }

  bool done() const { return !handle_ || handle_.done(); }
  Handle release() {
    Handle h = handle_;
    handle_ = {};
    return h;
  }

 private:
  void reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

// Awaitables.
struct WaitAwaiter {
  RoutineWait wait;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) { h.promise().wait = std::move(wait); }
  void await_resume() const noexcept {}
};
WaitAwaiter seconds(double s);          // game time
WaitAwaiter secondsRealtime(double s);  // unscaled time
WaitAwaiter nextFrame();
WaitAwaiter waitUntil(std::function<bool()> predicate);

// Runs every started routine; owned by the engine.
class RoutineRunner {
 public:
  ~RoutineRunner();
  uint64_t start(const Object* owner, Routine routine);
  void stop(uint64_t id);
  void stopAll(const Object* owner);
  // Resumes the routines whose wait is over.
  void run(double gameTime, double unscaledTime, bool gameTimeFrozen);
  size_t size() const { return entries_.size(); }
  void clear();

 private:
  struct Entry {
    uint64_t id;
    std::shared_ptr<LifeToken> owner;
    const Object* ownerPtr;
    Routine::Handle handle;
    bool stopped = false;
  };
  bool resumeOne(Entry& e);
  std::vector<Entry> entries_;
  uint64_t nextId_ = 1;
  bool running_ = false;
};

}  // namespace gf
