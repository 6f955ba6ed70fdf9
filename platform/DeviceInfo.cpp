#include "platform/DeviceInfo.h"

#include <cstdlib>
#include <unistd.h>

namespace glassfall {

namespace {
std::optional<int> memoryOverride;
bool offline = false;
}  // namespace

int DeviceInfo::systemMemorySize() {
  if (memoryOverride) return *memoryOverride;
  long pages = sysconf(_SC_PHYS_PAGES);
  long pageSize = sysconf(_SC_PAGE_SIZE);
  if (pages <= 0 || pageSize <= 0) return 4096;  // unknown: count as a capable device
  return static_cast<int>((static_cast<long long>(pages) * pageSize) / (1024 * 1024));
}

std::string DeviceInfo::language() {
  for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* v = std::getenv(var);
    if (v && v[0] && std::string(v) != "C" && std::string(v) != "POSIX") return std::string(v).substr(0, 2);
  }
  return "en";
}

bool DeviceInfo::internetReachable() { return !offline; }
void DeviceInfo::overrideMemory(std::optional<int> megabytes) { memoryOverride = megabytes; }
void DeviceInfo::setOffline(bool value) { offline = value; }

}  // namespace glassfall
