#include "engine/time/Scheduler.h"

#include <algorithm>

namespace gf {

void Scheduler::invoke(const Object* owner, const std::string& method, double dueTime, std::function<void()> fn) {
  entries_.push_back({owner ? owner->lifeToken() : nullptr, owner, method, dueTime, nextOrder_++, std::move(fn)});
}

void Scheduler::cancel(const Object* owner, const std::string& method) {
  for (auto& e : entries_)
    if (e.ownerPtr == owner && e.method == method) e.cancelled = true;
}

void Scheduler::cancelAll(const Object* owner) {
  for (auto& e : entries_)
    if (e.ownerPtr == owner) e.cancelled = true;
}

bool Scheduler::isInvoking(const Object* owner, const std::string& method) const {
  for (auto& e : entries_)
    if (!e.cancelled && e.ownerPtr == owner && e.method == method && (!e.owner || e.owner->object)) return true;
  return false;
}

void Scheduler::run(double now) {
  // Collect what is due now; calls scheduled while running wait for a later pass.
  std::vector<std::pair<double, uint64_t>> due;
  for (auto& e : entries_)
    if (!e.cancelled && e.due <= now) due.push_back({e.due, e.order});
  std::sort(due.begin(), due.end());
  for (const auto& entry : due) {
    const uint64_t order = entry.second;  // a plain name: lambdas may not capture bindings before C++20's last fixes
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.order == order; });
    if (it == entries_.end() || it->cancelled) continue;  // cancelled by an earlier call
    it->cancelled = true;
    if (it->owner && !it->owner->object) continue;
    auto fn = std::move(it->fn);  // the list may grow inside the call
    fn();
  }
  std::erase_if(entries_, [](const Entry& e) { return e.cancelled || (e.owner && !e.owner->object); });
}

}  // namespace gf
