#pragma once
// Messages to stderr, each line opening with the name the game runs under (EngineConfig::logName):
//   gf::warn("cannot open font %s", file.c_str());   // "glassfall: cannot open font ..."
// GF_LOG is the debug-only kind, compiled out of release builds: "[glassfall] ...".
#include <cstdio>
#include <string>

namespace gf {

// The name for the whole process, set before other threads start: the engine sets it from its
// config; "engine" until then.
void setLogName(std::string name);
const char* logName();
// One line "<name>: <message>" to stderr.
void warn(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace gf

#if defined(GLASSFALL_DEBUG_LOG)
#define GF_LOG(...)                               \
  do {                                            \
    std::fprintf(stderr, "[%s] ", gf::logName()); \
    std::fprintf(stderr, __VA_ARGS__);            \
    std::fputc('\n', stderr);                     \
  } while (0)
#else
#define GF_LOG(...) \
  do {              \
  } while (0)
#endif
