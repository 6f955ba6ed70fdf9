#include "platform/Haptics.h"

namespace glassfall {

namespace {
std::unique_ptr<Haptics>& slot() {
  static std::unique_ptr<Haptics> h = std::make_unique<DesktopHaptics>();
  return h;
}
}  // namespace

Haptics& Haptics::current() { return *slot(); }
void Haptics::install(std::unique_ptr<Haptics> haptics) {
  slot() = haptics ? std::move(haptics) : std::make_unique<DesktopHaptics>();
}

}  // namespace glassfall
