#pragma once
// Makes the pieces a generated level is built from, as level-file objects with the box each takes.
// Sizes follow the prefabs: a platform is 1 x 0.2 before its scale, a glass stands 0.575 above its
// foot, a crate is 0.48 square.
#include <string>

#include "generator/LevelDraft.h"

namespace glassfall::gen {

// Heights of a glass standing on something: its centre is this far above the surface.
constexpr float kGlassStand = 0.58f;
constexpr float kPlatformThickness = 0.2f;
// The drop range: the waiting ball stays this far inside the screen edges (world x 2.8).
constexpr float kDropLimit = 2.5f;

class PieceKit {
 public:
  // A fixed platform of `width` turned by `degrees` (counter-clockwise), centred at (x, y).
  static DraftPiece platform(const LevelDraft& d, const std::string& kind, float x, float y, float width,
                             float degrees);
  // A glass whose foot stands at height `footY`.
  static DraftPiece glass(const LevelDraft& d, float x, float footY);
  // Any prefab as one object named after `kind`, taking up `bounds`; `extra` fields (rotation,
  // scale, components) are merged in.
  static DraftPiece object(const LevelDraft& d, const std::string& kind, const std::string& prefab, float x, float y,
                           Box bounds, nlohmann::json extra = nlohmann::json::object());
  // A plank prefab (moving, spinning ...) of `width`, its sweep in `bounds`.
  static DraftPiece plank(const LevelDraft& d, const std::string& kind, const std::string& prefab, float x, float y,
                          float width, float degrees, Box bounds, nlohmann::json components);
  // A free crate resting on height `floorY`.
  static DraftPiece crate(const LevelDraft& d, float x, float floorY);
};

}  // namespace glassfall::gen
