#pragma once
// The game's own version string ("0.1.0"), from the build.
#include <string>

namespace glassfall {

#ifndef GLASSFALL_VERSION
#define GLASSFALL_VERSION "0.0.0"
#endif

inline std::string applicationVersion() { return GLASSFALL_VERSION; }

}  // namespace glassfall
