#pragma once
// Events with subscribe tokens. A subscription ends when its token is dropped or when the
// object it was tied to is destroyed, so a destroyed subscriber is never called.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"

namespace gf {

class Subscription {
 public:
  Subscription() = default;
  explicit Subscription(std::shared_ptr<bool> alive) : alive_(std::move(alive)) {}
  Subscription(Subscription&&) = default;
  Subscription& operator=(Subscription&& o) {
    cancel();
    alive_ = std::move(o.alive_);
    return *this;
  }
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;
  ~Subscription() { cancel(); }
  void cancel() {
    if (alive_) *alive_ = false;
    alive_.reset();
  }
  bool active() const { return alive_ && *alive_; }

 private:
  std::shared_ptr<bool> alive_;
};

template <class... Args>
class Signal {
 public:
  using Slot = std::function<void(Args...)>;

  // Lives as long as the returned token.
  [[nodiscard]] Subscription subscribe(Slot fn) {
    auto alive = std::make_shared<bool>(true);
    slots_.push_back({alive, nullptr, std::move(fn)});
    return Subscription(alive);
  }
  // Lives as long as `owner`.
  void subscribe(const Object* owner, Slot fn) {
    slots_.push_back({std::make_shared<bool>(true), owner ? owner->lifeToken() : nullptr, std::move(fn)});
  }

  void emit(Args... args) {
    // Slots added while emitting wait for the next emit; removed ones are skipped.
    size_t n = slots_.size();
    for (size_t i = 0; i < n && i < slots_.size(); ++i) {
      auto alive = slots_[i].alive;
      auto owner = slots_[i].owner;
      if (!*alive) continue;
      if (owner && !owner->object) continue;
      auto fn = slots_[i].fn;  // copy: the slot list may grow inside the call
      fn(args...);
    }
    std::erase_if(slots_, [](const Entry& e) { return !*e.alive || (e.owner && !e.owner->object); });
  }

  size_t subscriberCount() const {
    size_t n = 0;
    for (auto& e : slots_)
      if (*e.alive && (!e.owner || e.owner->object)) ++n;
    return n;
  }

 private:
  struct Entry {
    std::shared_ptr<bool> alive;
    std::shared_ptr<LifeToken> owner;
    Slot fn;
  };
  std::vector<Entry> slots_;
};

}  // namespace gf
