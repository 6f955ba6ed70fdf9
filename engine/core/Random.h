#pragma once
// Seedable random numbers for the game: integer ranges exclude their upper end,
// float ranges include both ends.
#include <cstdint>
#include <random>

namespace gf {

class Random {
 public:
  static void seed(uint64_t s);
  // [minInclusive, maxExclusive); returns min when the range is empty.
  static int range(int minInclusive, int maxExclusive);
  // [minInclusive, maxInclusive]
  static float range(float minInclusive, float maxInclusive);
  static float value();  // [0, 1]
  static std::mt19937_64& generator();
};

}  // namespace gf
