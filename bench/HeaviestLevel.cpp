#include "bench/HeaviestLevel.h"

#include <algorithm>
#include <utility>

#include "engine/resources/Resources.h"
#include "scenes/LevelLoader.h"

namespace glassfall {

int heaviestLevel() {
  static const int level = [] {
    int best = 1;
    std::pair<long, size_t> bestWeight{-1, 0};
    for (int n = 1; n <= LevelLoader::levelCount(); ++n) {
      const std::string file = LevelLoader::fileName(n);
      const nlohmann::json doc = LevelLoader::parse(gf::Resources::readText(file), file);
      const nlohmann::json& objects = doc.at("objects");
      long glasses = std::count_if(objects.begin(), objects.end(),
                                   [](const nlohmann::json& o) { return o.value("prefab", "") == "WineGlass"; });
      std::pair<long, size_t> weight{glasses, objects.size()};
      if (weight > bestWeight) bestWeight = weight, best = n;
    }
    return best;
  }();
  return level;
}

}  // namespace glassfall
