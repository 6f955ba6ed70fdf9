// glassfall sim --level N [--drops X1,X2@T,...] [--seconds S] [--seed K]
// Plays a level headless through the pointer, as a player would, and says how it ended. The seed
// is fixed (1) unless given, so a command line always gives the same result.
#include <cstdio>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/Command.h"
#include "app/FilmRecorder.h"
#include "app/GameRunner.h"
#include "canvas/SavedStateNotice.h"
#include "engine/resources/Resources.h"
#include "engine/serial/DataError.h"
#include "scenes/GameSession.h"
#include "scenes/LevelAutoplay.h"
#include "scenes/LevelLoader.h"
#include "solver/Solver.h"

namespace glassfall {

namespace {

constexpr long long kDefaultSeed = 1;

std::vector<AutoplayDrop> parseDrops(const std::string& text) {
  std::vector<AutoplayDrop> drops;
  std::stringstream in(text);
  std::string item;
  while (std::getline(in, item, ',')) {
    AutoplayDrop d;
    std::string why;
    if (!AutoplayDrop::parse(item, d, why)) throw BadInput("--drops: " + why);
    drops.push_back(d);
  }
  return drops;
}

struct SimArgs {
  int level = 1;
  std::string drops;
  double seconds = 30;
  bool solution = false;  // play the drops the level file records
  std::string filmDir;    // a picture every tenth of a second goes here
};

int runSim(const SimArgs& args, const CommonOptions& common);

// Whether the level's rating was proven with releases a while after the ball is ready.
bool provenAsPlayed(int level) {
  const nlohmann::json doc =
      nlohmann::json::parse(gf::Resources::readText(LevelLoader::fileName(level)), nullptr, false);
  return !doc.is_discarded() && doc.contains("rating") && doc["rating"].is_object() &&
         doc["rating"].contains("releaseDelays");
}

int runSimChecked(const SimArgs& args, const CommonOptions& common) {
  try {
    return runSim(args, common);
  } catch (const gf::DataError& e) {
    throw BadInput(e.what());  // a bad level file is bad input: exit 2
  }
}

int runSim(const SimArgs& args, const CommonOptions& common) {
  SessionOptions options = sessionOptions(common, /*headless=*/true);
  if (options.seed < 0) options.seed = kDefaultSeed;
  options.render = !args.filmDir.empty();  // nothing to look at: play without drawing
  GameSession session(options);
  if (args.level < 1 || args.level > session.levelCount())
    throw BadInput("--level " + std::to_string(args.level) + ": there are levels 1.." +
                   std::to_string(session.levelCount()));
  LevelInfo info = LevelLoader::readInfo(args.level);
  std::vector<AutoplayDrop> drops = args.solution ? info.solution : parseDrops(args.drops);
  // A rating proven as a person plays lets a time-free drop go a while after the ball is ready:
  // the recorded solution is played so, as the solver proved it.
  if (args.solution && provenAsPlayed(args.level))
    for (AutoplayDrop& d : drops)
      if (d.wait <= 0) d.wait = HumanRule::kMiddleDelay;
  if (int(drops.size()) > info.numberOfBall)
    throw BadInput("--drops: " + std::to_string(drops.size()) + " drops, but level " + std::to_string(args.level) +
                   " has " + std::to_string(info.numberOfBall) + " ball" + (info.numberOfBall == 1 ? "" : "s"));
  if (!(args.seconds > 0 && args.seconds <= 3600))
    throw BadInput("--seconds must be above 0 and at most 3600, not " + std::to_string(args.seconds));
  if (!args.filmDir.empty()) FilmRecorder::checkWritable(args.filmDir);
  session.bootToHome();
  std::unique_ptr<FilmRecorder> film;
  if (!args.filmDir.empty()) film = std::make_unique<FilmRecorder>(args.filmDir);
  lastLevelLoadError().clear();
  AutoplayPlan plan;
  plan.level = args.level;
  plan.drops = drops;
  plan.seed = common.seed >= 0 ? common.seed : kDefaultSeed;
  plan.limitSeconds = args.seconds;
  plan.endWhenSettled = false;  // runs the seconds it was given
  plan.logTouches = true;
  AutoplayResult result = LevelAutoplay::play(plan);
  if (film) film->save();
  if (!lastLevelLoadError().empty()) throw BadInput(lastLevelLoadError());
  // A win runs the level-complete ceremony to its end, so the data folder then holds what a
  // player's would: coins, best stars, current level and unlocks.
  if (result.won) session.finishCeremony();
  std::printf("%s\n", result.json().c_str());
  // The line tells how the level went; that the data folder holds it is told by the exit code.
  if (const std::string why = SavedStateNotice::notSavedReason(); !why.empty()) {
    std::fprintf(stderr, "glassfall sim: the result was not saved: %s\n", why.c_str());
    return 1;
  }
  return 0;
}

}  // namespace

GLASSFALL_COMMAND(
    "sim", "Play a level headless with the given drops and report the result",
    [](CLI::App& sub, CommonOptions& common) -> std::function<int()> {
      auto args = std::make_shared<SimArgs>();
      sub.add_option("--level", args->level, "Level number")->required();
      sub.add_option(
          "--drops", args->drops,
          "World x of each release, comma separated; x@t waits t seconds before it (none: no ball is released)");
      sub.add_flag(
          "--solution", args->solution,
          "Play the drops the level file records (as its rating was proven: a time-free drop 1.55 s after the ball is ready, when the rating gives its release delays)");
      sub.add_option("--seconds", args->seconds, "Game time to run after the last drop (default 30)");
      sub.add_option("--data-dir", common.dataDir, "Data folder");
      sub.add_option("--film", args->filmDir, "Contact sheet PNG of the run, a picture every tenth of a second");
      sub.add_option("--seed", common.seed, "Random seed (default 1)");
      return [args, &common] { return runSimChecked(*args, common); };
    });

}  // namespace glassfall
