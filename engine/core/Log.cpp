#include "engine/core/Log.h"

#include <cstdarg>

namespace gf {

namespace {

std::string& name() {
  static std::string n = "engine";
  return n;
}

}  // namespace

void setLogName(std::string n) { name() = std::move(n); }

const char* logName() { return name().c_str(); }

void warn(const char* format, ...) {
  // Formatted first and written in one call, so lines from two threads do not interleave.
  char message[1024];
  va_list args;
  va_start(args, format);
  std::vsnprintf(message, sizeof message, format, args);
  va_end(args);
  std::fprintf(stderr, "%s: %s\n", name().c_str(), message);
}

}  // namespace gf
