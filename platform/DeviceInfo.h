#pragma once
// Facts about the device the game adapts to: memory size, locale, reachability.
#include <optional>
#include <string>

namespace glassfall {

class DeviceInfo {
 public:
  // System memory in megabytes (from the operating system, or the override).
  static int systemMemorySize();
  // The player's language as a two-letter code ("en"), from the environment.
  static std::string language();
  // Whether outside services can be reached; false under --offline.
  static bool internetReachable();

  // Overrides for tests and tools; nullopt removes the override.
  static void overrideMemory(std::optional<int> megabytes);
  static void setOffline(bool offline);
};

}  // namespace glassfall
