#include "app/LaunchClock.h"

#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace glassfall {

double secondsSinceLaunch() {
  // Field 22 of /proc/self/stat: start time in clock ticks since boot (the name field may hold
  // spaces, so fields are counted after its closing parenthesis).
  std::ifstream in("/proc/self/stat");
  std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  size_t close = stat.rfind(')');
  if (close == std::string::npos) return 0;
  std::istringstream rest(stat.substr(close + 2));
  std::string field;
  for (int i = 3; i <= 22 && rest >> field; ++i) {
  }
  double started = std::strtod(field.c_str(), nullptr) / double(sysconf(_SC_CLK_TCK));
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  return double(now.tv_sec) + now.tv_nsec * 1e-9 - started;
}

void timingMark(const char* what) {
  static const bool on = std::getenv("GLASSFALL_TIMING") != nullptr;
  if (on) std::fprintf(stderr, "glassfall timing: %s at %.3f s\n", what, secondsSinceLaunch());
}

}  // namespace glassfall
