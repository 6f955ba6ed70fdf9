/*
 * Finds the present level with the most glasses, ties going to more required balls, and reads the
 * table only on the first call.
 */
#include "bench/HeaviestLevel.h"

#include <utility>

#include "engine/resources/Resources.h"
#include "generator/LevelTable.h"

namespace glassfall {

int heaviestLevel() {
  static const int level = [] {
    int best = 1;
    std::pair<int, int> bestWeight{-1, 0};
    for (const gen::LevelRow& row : gen::LevelTable::read(gf::Resources::path("levels"))) {
      if (!row.present) continue;
      const std::pair<int, int> weight{row.glasses, row.ballRequired};
      // Strictly greater, so on a full tie the earlier row stays.
      if (weight > bestWeight) bestWeight = weight, best = row.level;
    }
    return best;
  }();
  return level;
}

}  // namespace glassfall
