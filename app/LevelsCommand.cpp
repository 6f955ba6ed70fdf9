// glassfall levels check [N...] | schema
// Checks level files (every fault named by file, object and field) and prints the JSON Schema of
// the level format, generated from the same field tables the loader uses.
#include <cstdio>
#include <iostream>

#include "app/Command.h"
#include "app/GameRunner.h"
#include "app/ScratchFolder.h"
#include "engine/core/Engine.h"
#include "engine/serial/DataError.h"
#include "scenes/GameSession.h"
#include "scenes/LevelLoader.h"
#include "scenes/LevelSchema.h"

namespace glassfall {

namespace {

struct LevelsArgs {
  std::vector<int> levels;
};

int runCheck(const LevelsArgs& args, const CommonOptions& common) {
  ScratchFolder scratch;
  CommonOptions options = common;
  options.dataDir = scratch.path().string();
  GameSession session(sessionOptions(options, true));
  std::vector<int> levels = args.levels;
  if (levels.empty())
    for (int i = 1; i <= session.levelCount(); ++i) levels.push_back(i);
  int bad = 0;
  for (int level : levels) {
    try {
      LevelInfo info = LevelLoader::readInfo(level);
      // Built as a scene, the same path as playing it; a fault is reported by the scene loader.
      lastLevelLoadError().clear();
      session.engine().scenes().loadScene(level);
      session.engine().runFrame();
      if (!lastLevelLoadError().empty()) {
        ++bad;
        continue;
      }
      std::printf("%s: ok (%zu drops in its solution)\n", LevelLoader::fileName(level).c_str(), info.solutionDrops.size());
    } catch (const std::exception& e) {
      std::fprintf(stderr, "glassfall: %s\n", e.what());
      ++bad;
    }
  }
  return bad ? kExitBadInput : 0;
}

}  // namespace

GLASSFALL_COMMAND("levels", "Check the level files or print their JSON Schema",
                  [](CLI::App& sub, CommonOptions& common) -> std::function<int()> {
                    auto args = std::make_shared<LevelsArgs>();
                    sub.require_subcommand(1);
                    CLI::App* check = sub.add_subcommand("check", "Load every level (or the given ones) and report faults");
                    check->add_option("LEVEL", args->levels, "Level numbers");
                    CLI::App* schema = sub.add_subcommand("schema", "Print the JSON Schema of level files");
                    return [check, schema, args, &common]() -> int {
                      if (schema->parsed()) {
                        ScratchFolder scratch;
                        CommonOptions options = common;
                        options.dataDir = scratch.path().string();
                        GameSession session(sessionOptions(options, true));
                        std::cout << levelSchema().dump(2) << "\n";
                        return 0;
                      }
                      if (check->parsed()) return runCheck(*args, common);
                      return kExitBadInput;
                    };
                  });

}  // namespace glassfall
