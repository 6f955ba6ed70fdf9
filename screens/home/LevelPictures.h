#pragma once
// The level-select pictures. The build renders every set of ten levels into one sheet,
// "LevelSS/L<set>.png": five columns by two rows of level pictures, level 10k + 1 at the top left.
// The whole sheet is the set's picture; its cells are the pictures of the set's levels.
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Renderer.h"

namespace glassfall {

class LevelPictures {
 public:
  static constexpr int kColumns = 5, kRows = 2;
  static constexpr int kCellWidth = 216, kCellHeight = 384;  // 9:16, a portrait screen

  static std::string resourceName(int set) { return "LevelSS/L" + std::to_string(set); }
  static std::string fileName(int set) { return resourceName(set) + ".png"; }

  // The set's sheet as a sprite, loaded once per renderer; nullopt without a renderer or a sheet.
  static std::optional<gf::Sprite> setPicture(int set);
  // Every sprite of the set's resource: its cells in level order (empty when there is no sheet).
  static std::vector<gf::Sprite> loadAll(int set);
};

}  // namespace glassfall
