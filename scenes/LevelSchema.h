#pragma once
// The JSON Schema of level files, generated from the loader's own field tables and prefab list so
// it can never drift from what the loader accepts. assets/levels/level.schema.json is its output.
#include <nlohmann/json.hpp>

namespace glassfall {

// Needs the game's components and prefabs registered (installGame).
nlohmann::json levelSchema();

}  // namespace glassfall
