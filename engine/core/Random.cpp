#include "engine/core/Random.h"

namespace gf {

namespace {
std::mt19937_64& gen() {
  static std::mt19937_64 g(0x5eed5eedULL);
  return g;
}
}  // namespace

std::mt19937_64& Random::generator() { return gen(); }

void Random::seed(uint64_t s) { gen().seed(s); }

int Random::range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  std::uniform_int_distribution<int> d(minInclusive, maxExclusive - 1);
  return d(gen());
}

float Random::range(float minInclusive, float maxInclusive) {
  if (maxInclusive <= minInclusive) return minInclusive;
  // Draw on a closed grid so both ends can come up.
  constexpr uint64_t kSteps = 1u << 24;
  std::uniform_int_distribution<uint64_t> d(0, kSteps);
  float t = static_cast<float>(d(gen())) / static_cast<float>(kSteps);
  return minInclusive + (maxInclusive - minInclusive) * t;
}

float Random::value() { return range(0.0f, 1.0f); }

}  // namespace gf
