#pragma once
// Calls by method name after a delay on game time. Entries die with their owner.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace gf {

class Scheduler {
 public:
  void invoke(const Object* owner, const std::string& method, double dueTime, std::function<void()> fn);
  void cancel(const Object* owner, const std::string& method);
  void cancelAll(const Object* owner);
  bool isInvoking(const Object* owner, const std::string& method) const;
  // Runs every entry due at or before `now` (scaled game time), earliest first.
  void run(double now);
  size_t size() const { return entries_.size(); }
  void clear() { entries_.clear(); }

 private:
  struct Entry {
    std::shared_ptr<LifeToken> owner;
    const Object* ownerPtr;
    std::string method;
    double due;
    uint64_t order;
    std::function<void()> fn;
    bool cancelled = false;
  };
  std::vector<Entry> entries_;
  uint64_t nextOrder_ = 0;
};

}  // namespace gf
