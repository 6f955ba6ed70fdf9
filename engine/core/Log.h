#pragma once
// Debug-only logging: compiled out of release builds.
#include <cstdio>

#if defined(GLASSFALL_DEBUG_LOG)
#define GF_LOG(...)                                 \
  do {                                              \
    std::fprintf(stderr, "[glassfall] " __VA_ARGS__); \
    std::fputc('\n', stderr);                       \
  } while (0)
#else
#define GF_LOG(...) \
  do {              \
  } while (0)
#endif
