#include "engine/core/Math.h"

#include <cstdlib>
#include <cstring>

namespace gf {

Color Color::fromHex(const char* hex) {
  if (!hex) return white();
  if (*hex == '#') ++hex;
  size_t n = std::strlen(hex);
  unsigned long v = std::strtoul(hex, nullptr, 16);
  if (n == 6) {
    return {((v >> 16) & 0xff) / 255.0f, ((v >> 8) & 0xff) / 255.0f, (v & 0xff) / 255.0f, 1.0f};
  }
  if (n == 8) {
    return {((v >> 24) & 0xff) / 255.0f, ((v >> 16) & 0xff) / 255.0f, ((v >> 8) & 0xff) / 255.0f, (v & 0xff) / 255.0f};
  }
  return white();
}

}  // namespace gf
