// glassfall playthrough [--from N] [--to M] [--data-dir DIR] [--seed S]
// Plays the game headless from level N (default 1) with every level's recorded drops, through
// its own screens: Play, the drops (retried up to three times when they lose), the level-complete
// ceremony, Next, ... A line per level goes to stderr as it is decided; one JSON line with the
// outcome goes to stdout. Exit 0 when every level played was won, 1 when one was not or the
// progress could not be saved. Without --data-dir the game is played in a scratch
// folder, never in the player's own.
#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>

#include "app/Command.h"
#include "app/GameRunner.h"
#include "app/ScratchFolder.h"
#include "canvas/SavedStateNotice.h"
#include "engine/core/Engine.h"
#include "scenes/GameSession.h"
#include "scenes/Playthrough.h"

namespace glassfall {

namespace {

struct PlaythroughArgs {
  int from = 1;
  int to = 0;  // 0: as far as the levels go
};

int runPlaythrough(const PlaythroughArgs& args, const CommonOptions& common) {
  if (args.from < 1) throw BadInput("--from must be a level number, 1 or more");
  if (args.to != 0 && args.to < args.from) throw BadInput("--to must not be below --from");
  std::optional<ScratchFolder> scratch;
  CommonOptions options = common;
  if (options.dataDir.empty()) options.dataDir = scratch.emplace().path().string();
  if (options.seed < 0) options.seed = 1;  // the same run every time
  SessionOptions session = sessionOptions(options, true);
  session.render = false;  // nothing to look at: play without drawing
  GameSession game(session);
  if (args.from > game.levelCount())
    throw BadInput("--from " + std::to_string(args.from) + ": there are levels 1.." +
                   std::to_string(game.levelCount()));
  game.bootToHome();
  if (args.from > 1) Playthrough::startAt(args.from);

  const auto started = std::chrono::steady_clock::now();
  auto announce = [](const PlaythroughLevel& l) {
    std::string tries = l.attempts > 1 ? " (try " + std::to_string(l.attempts) + ")" : "";
    if (l.won)
      std::fprintf(stderr, "level %3d: won, %d star%s, %d ball%s, %.1f s%s\n", l.level, l.stars,
                   l.stars == 1 ? "" : "s", l.ballsDropped, l.ballsDropped == 1 ? "" : "s", l.seconds, tries.c_str());
    else
      std::fprintf(stderr, "level %3d: NOT WON, %d ball%s, %.1f s%s\n", l.level, l.ballsDropped,
                   l.ballsDropped == 1 ? "" : "s", l.seconds, tries.c_str());
  };
  PlaythroughReport report = Playthrough::run(args.to, announce, static_cast<unsigned long long>(options.seed));
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::fprintf(stderr, "%zu level%s played in %.1f s: %s.\n", report.levels.size(),
               report.levels.size() == 1 ? "" : "s", wall, report.stoppedBecause.c_str());
  std::printf("%s\n", report.json().c_str());
  if (const std::string why = SavedStateNotice::notSavedReason(); !why.empty()) {
    std::fprintf(stderr, "glassfall playthrough: the progress was not saved: %s\n", why.c_str());
    return 1;
  }
  return report.allWon() ? 0 : 1;
}

}  // namespace

GLASSFALL_COMMAND("playthrough", "Play the game headless from a level on, with every level's recorded drops",
                  [](CLI::App& sub, CommonOptions& common) -> std::function<int()> {
                    auto args = std::make_shared<PlaythroughArgs>();
                    sub.add_option("--from", args->from, "First level (default 1; the levels before it are unlocked)");
                    sub.add_option("--to", args->to, "Last level (default: as far as the levels go)");
                    sub.add_option("--data-dir", common.dataDir,
                                   "Data folder to play in and keep (default: a scratch folder)");
                    sub.add_option("--seed", common.seed, "Random seed (default 1)");
                    return [args, &common] { return runPlaythrough(*args, common); };
                  });

}  // namespace glassfall
