#include "engine/storage/FaultPoint.h"

#include <atomic>

namespace gf {

namespace {
std::atomic<FaultPoint::Hook> hook{nullptr};
}

void FaultPoint::setHook(Hook h) { hook.store(h); }

void FaultPoint::reach(const char* operation) {
  if (Hook h = hook.load()) h(operation);
}

}  // namespace gf
