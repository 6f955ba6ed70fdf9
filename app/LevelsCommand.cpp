// glassfall levels check [N...] | info [N...] | schema
// Checks level files (every fault named by file, object and field), tells what each level is made
// of, and prints the JSON Schema of the level format, generated from the same field tables the
// loader uses.
#include <cstdio>
#include <functional>
#include <iostream>
#include <set>

#include "app/Command.h"
#include "app/GameRunner.h"
#include "app/ScratchFolder.h"
#include "engine/core/Engine.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/serial/ComponentTypes.h"
#include "engine/serial/DataError.h"
#include "scenes/GameSession.h"
#include "scenes/LevelLoader.h"
#include "scenes/LevelSchema.h"

namespace glassfall {

namespace {

struct LevelsArgs {
  std::vector<int> levels;
};

std::vector<int> levelsToVisit(const LevelsArgs& args, GameSession& session) {
  std::vector<int> levels = args.levels;
  if (levels.empty())
    for (int i = 1; i <= session.levelCount(); ++i) levels.push_back(i);
  return levels;
}

// The components a level file names itself, in its objects and their children, and the names
// of its own objects.
void namedComponents(const nlohmann::json& objects, std::set<std::string>& used, std::set<std::string>& objectNames) {
  if (!objects.is_array()) return;
  for (const auto& o : objects) {
    if (!o.is_object()) continue;
    if (o.contains("name") && o["name"].is_string()) objectNames.insert(o["name"].get<std::string>());
    if (o.contains("components") && o["components"].is_object())
      for (const auto& [name, fields] : o["components"].items()) used.insert(name);
    if (o.contains("children")) namedComponents(o["children"], used, objectNames);
  }
}

// The level file's own values and every component it uses: those of the built level scene (its
// prefabs' included) and those the file names. An object that lives on across levels (the
// ambience) is the level's too: the one the first level brought, under the same name, stands for
// the copy a later level brings and lets go.
nlohmann::ordered_json describe(int level, const LevelInfo& info, gf::Engine& engine) {
  std::set<std::string> used, objectNames;
  try {
    namedComponents(nlohmann::json::parse(gf::Resources::readText(LevelLoader::fileName(level)))["objects"], used,
                    objectNames);
  } catch (const std::exception&) {
    // The file was read once already; the scene below still tells what it holds.
  }
  int glasses = 0;
  gf::Scene* scene = &engine.scenes().activeScene();
  for (gf::GameObject* go : engine.objects()) {
    const bool livesOn = go->scene() && go->scene()->isPersistent() && objectNames.count(go->name);
    if ((go->scene() != scene && !livesOn) || go->isDestroyPending()) continue;
    if (go->compareTag("WineGlass")) ++glasses;
    for (const std::string& name : gf::ComponentTypes::names())
      if (gf::ComponentTypes::find(name)->find(*go)) used.insert(name);
  }
  nlohmann::ordered_json line;
  line["level"] = level;
  line["title"] = info.title;
  line["numberOfBall"] = info.numberOfBall;
  line["ballRequired"] = info.ballRequired;
  line["glasses"] = glasses;
  line["components"] = std::vector<std::string>(used.begin(), used.end());
  return line;
}

// Builds each asked-for level as a scene, the same path as playing it (a fault is reported by
// the scene loader), and hands the ones that built to `report`. Exit 2 when any did not.
int visitBuiltLevels(const LevelsArgs& args, const CommonOptions& common,
                     const std::function<void(int, const LevelInfo&, gf::Engine&)>& report) {
  ScratchFolder scratch;
  CommonOptions options = common;
  options.dataDir = scratch.path().string();
  GameSession session(sessionOptions(options, true));
  int bad = 0;
  for (int level : levelsToVisit(args, session)) {
    try {
      LevelInfo info = LevelLoader::readInfo(level);
      lastLevelLoadError().clear();
      session.engine().scenes().loadScene(level);
      session.engine().runFrame();
      if (!lastLevelLoadError().empty()) {
        ++bad;
        continue;
      }
      report(level, info, session.engine());
    } catch (const std::exception& e) {
      std::fprintf(stderr, "glassfall: %s\n", e.what());
      ++bad;
    }
  }
  return bad ? kExitBadInput : 0;
}

int runInfo(const LevelsArgs& args, const CommonOptions& common) {
  return visitBuiltLevels(args, common, [](int level, const LevelInfo& info, gf::Engine& engine) {
    std::printf("%s\n", describe(level, info, engine).dump().c_str());
  });
}

int runCheck(const LevelsArgs& args, const CommonOptions& common) {
  return visitBuiltLevels(args, common, [](int level, const LevelInfo& info, gf::Engine&) {
    std::printf("%s: ok (%zu drops in its solution)\n", LevelLoader::fileName(level).c_str(),
                info.solutionDrops.size());
  });
}

}  // namespace

GLASSFALL_COMMAND("levels", "Check the level files, tell what they are made of, or print their JSON Schema",
                  [](CLI::App& sub, CommonOptions& common) -> std::function<int()> {
                    auto args = std::make_shared<LevelsArgs>();
                    sub.require_subcommand(1);
                    CLI::App* check =
                        sub.add_subcommand("check", "Load every level (or the given ones) and report faults");
                    check->add_option("LEVEL", args->levels, "Level numbers");
                    CLI::App* info = sub.add_subcommand(
                        "info", "Print one JSON line per level: its numbers, glasses and components");
                    info->add_option("LEVEL", args->levels, "Level numbers");
                    CLI::App* schema = sub.add_subcommand("schema", "Print the JSON Schema of level files");
                    return [check, info, schema, args, &common]() -> int {
                      if (schema->parsed()) {
                        ScratchFolder scratch;
                        CommonOptions options = common;
                        options.dataDir = scratch.path().string();
                        GameSession session(sessionOptions(options, true));
                        std::cout << levelSchema().dump(2) << "\n";
                        return 0;
                      }
                      if (check->parsed()) return runCheck(*args, common);
                      if (info->parsed()) return runInfo(*args, common);
                      return kExitBadInput;
                    };
                  });

}  // namespace glassfall
