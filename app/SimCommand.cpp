// glassfall sim --level N [--drops X1,X2,...] [--seconds S]
// Plays a level headless through the pointer, as a player would, and says how it ended.
#include <cstdio>
#include <sstream>

#include "app/Command.h"
#include "app/FilmRecorder.h"
#include "app/GameRunner.h"
#include "scenes/GameSession.h"
#include "scenes/LevelAutoplay.h"
#include "scenes/LevelLoader.h"

namespace glassfall {

namespace {

std::vector<float> parseDrops(const std::string& text) {
  std::vector<float> drops;
  std::stringstream in(text);
  std::string item;
  while (std::getline(in, item, ',')) {
    try {
      size_t used = 0;
      float x = std::stof(item, &used);
      if (used != item.size()) throw std::invalid_argument(item);
      drops.push_back(x);
    } catch (const std::exception&) {
      throw BadInput("--drops wants numbers separated by commas, not \"" + item + "\"");
    }
  }
  return drops;
}

struct SimArgs {
  int level = 1;
  std::string drops;
  double seconds = -1;
  std::string filmDir;  // a picture every tenth of a second goes here
};

int runSim(const SimArgs& args, const CommonOptions& common) {
  SessionOptions options = sessionOptions(common, /*headless=*/true);
  options.render = !args.filmDir.empty();  // nothing to look at: play without drawing
  GameSession session(options);
  if (args.level < 1 || args.level > session.levelCount())
    throw BadInput("--level " + std::to_string(args.level) + ": there are levels 1.." + std::to_string(session.levelCount()));
  LevelInfo info = LevelLoader::readInfo(args.level);
  std::vector<float> drops = args.drops.empty() ? info.solutionDrops : parseDrops(args.drops);
  double limit = args.seconds > 0 ? args.seconds : info.solutionSeconds + 10;
  session.bootToHome();
  std::unique_ptr<FilmRecorder> film;
  if (!args.filmDir.empty()) film = std::make_unique<FilmRecorder>(args.filmDir);
  AutoplayResult result = LevelAutoplay::play(args.level, drops, limit);
  if (result.won) session.finishCeremony();
  std::printf("%s\n", result.describe().c_str());
  return result.won ? 0 : 1;
}

}  // namespace

GLASSFALL_COMMAND("sim", "Play a level headless with the given drops and report the result",
                  [](CLI::App& sub, CommonOptions& common) -> std::function<int()> {
                    auto args = std::make_shared<SimArgs>();
                    sub.add_option("--level", args->level, "Level number")->required();
                    sub.add_option("--drops", args->drops, "World x of each release, comma separated (default: the level's own solution)");
                    sub.add_option("--seconds", args->seconds, "Longest game time to play (default: the solution's time + 10 s)");
                    sub.add_option("--data-dir", common.dataDir, "Data folder");
                    sub.add_option("--film", args->filmDir, "Contact sheet PNG of the run, a picture every tenth of a second");
                    sub.add_option("--seed", common.seed, "Random seed");
                    return [args, &common] { return runSim(*args, common); };
                  });

}  // namespace glassfall
