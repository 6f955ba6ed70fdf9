#pragma once
// Level files: assets/levels/level_NNN.json is scene N. A file lists the level's objects (built
// from a named prefab, or from their own body, colliders, sprite and components), the values of
// its LevelControl, and the drops that solve it. Every fault names the file, the object and the
// field; nothing is left half-built.
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <span>
#include <string>
#include <vector>

#include "engine/scene/Prefab.h"
#include "engine/serial/DataError.h"
#include "scenes/LevelAutoplay.h"

namespace gf {
class GameObject;
}

namespace glassfall {

// What a level file says besides its objects.
struct LevelInfo {
  int level = 0;
  std::string title;
  int numberOfBall = 1, ballRequired = 1;
  std::vector<float> solutionDrops;    // world x of each release
  std::vector<AutoplayDrop> solution;  // the same releases with their waits
  float solutionSeconds = 12;
};

class LevelLoader {
 public:
  static std::string fileName(int level);  // "levels/level_007.json"
  // Prefabs level files may name ("WineGlass", "Ball", "Platform" ...).
  static void addPrefab(gf::Prefab prefab);
  static const gf::Prefab* prefab(const std::string& name);
  static std::vector<std::string> prefabNames();
  // The shapes a collider of a level file may take, each the component it builds ("box" is a
  // BoxCollider2D), and the fields an object may have.
  struct ColliderShape {
    const char* shape;
    const char* component;
  };
  static std::span<const ColliderShape> colliderShapes();
  static std::span<const char* const> objectKeys();

  // Builds level `level` into the active scene. Throws gf::DataError.
  static LevelInfo load(int level);
  // Builds from already-read text; `file` names it in messages.
  static LevelInfo build(const std::string& text, const std::string& file);
  // Builds from an already parsed file (the solver parses a level once and builds it often).
  static LevelInfo build(const nlohmann::json& doc, const std::string& file);
  // Parses level text, throwing gf::DataError naming `file` when it is not JSON.
  static nlohmann::json parse(const std::string& text, const std::string& file);
  // What already-read level text says about itself (no objects built).
  static LevelInfo readInfo(const nlohmann::json& doc, const std::string& file);
  // Reads only what the level says about itself (no objects built).
  static LevelInfo readInfo(int level);
  static int levelCount();        // consecutive files from level 1
  static bool exists(int level);  // level `level` has a file
};

}  // namespace glassfall
