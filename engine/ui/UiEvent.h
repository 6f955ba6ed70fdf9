#pragma once
// A list of listeners that a UI element calls (a button's onClick). Listeners are added from
// code; one tied to an owner object is skipped once that owner is destroyed.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"

namespace gf {

template <class... Args>
class UiEvent {
 public:
  using Listener = std::function<void(Args...)>;

  // Returns an id for removeListener.
  int addListener(Listener fn) { return add(nullptr, std::move(fn)); }
  int addListener(const Object* owner, Listener fn) { return add(owner, std::move(fn)); }
  void removeListener(int id) {
    for (auto& e : listeners_)
      if (e.id == id) e.removed = true;
  }
  void removeAllListeners() {
    for (auto& e : listeners_) e.removed = true;
  }
  size_t listenerCount() const {
    size_t n = 0;
    for (auto& e : listeners_)
      if (live(e)) ++n;
    return n;
  }

  void invoke(Args... args) {
    // Listeners added during the call wait for the next one; removed ones are skipped.
    size_t n = listeners_.size();
    for (size_t i = 0; i < n && i < listeners_.size(); ++i) {
      if (!live(listeners_[i])) continue;
      Listener fn = listeners_[i].fn;  // copy: the list may change inside the call
      fn(args...);
    }
    std::erase_if(listeners_, [this](const Entry& e) { return !live(e); });
  }

 private:
  struct Entry {
    int id;
    bool owned;
    std::shared_ptr<LifeToken> owner;
    Listener fn;
    bool removed = false;
  };
  int add(const Object* owner, Listener fn) {
    int id = nextId_++;
    listeners_.push_back({id, owner != nullptr, owner ? owner->lifeToken() : nullptr, std::move(fn)});
    return id;
  }
  static bool live(const Entry& e) { return !e.removed && (!e.owned || (e.owner && e.owner->object)); }

  std::vector<Entry> listeners_;
  int nextId_ = 1;
};

}  // namespace gf
