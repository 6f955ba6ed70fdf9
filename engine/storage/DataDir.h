#pragma once
// Where a game keeps its data: --data-dir if given, else $XDG_DATA_HOME/<folder>, else
// ~/.local/share/<folder>, the folder named by the game.
#include <filesystem>
#include <string>

namespace gf {

class DataDir {
 public:
  // The environment the lookup depends on; empty strings stand for unset variables.
  struct Environment {
    std::string xdgDataHome;
    std::string home;
    static Environment fromProcess();
  };

  // Pure lookup, no file system access. Throws StorageError when no home folder is known.
  static std::filesystem::path resolve(const std::string& folder, const std::string& overrideDir,
                                       const Environment& env);
  // Lookup with the process environment, then the folder is created if missing; throws
  // StorageError naming the folder when it cannot be created.
  static std::filesystem::path ensure(const std::string& folder, const std::string& overrideDir);
  static void create(const std::filesystem::path& dir);
};

}  // namespace gf
