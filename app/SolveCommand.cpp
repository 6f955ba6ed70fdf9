// glassfall solve --level N [--jobs J] [--seeds K] [--budget SECONDS]
// Rates a level by playing it in the game on every core and prints one JSON report.
#include <cstdio>

#include "app/Command.h"
#include "app/GameRunner.h"
#include "engine/resources/Resources.h"
#include "engine/serial/DataError.h"
#include "scenes/LevelLoader.h"
#include "solver/Solver.h"

namespace glassfall {

namespace {

struct SolveArgs {
  int level = 1;
  SolveOptions options;
  bool quiet = false;
};

int runSolve(const SolveArgs& args) {
  int count = LevelLoader::levelCount();
  if (args.level < 1 || args.level > count)
    throw BadInput("--level " + std::to_string(args.level) + ": there are levels 1.." + std::to_string(count));
  if (args.options.jobs < 0) throw BadInput("--jobs must be 0 (every core) or more");
  if (args.options.seeds < 1 || args.options.seeds > 1000) throw BadInput("--seeds must be 1..1000");
  if (!(args.options.budgetSeconds > 0) || args.options.budgetSeconds > 1e6)
    throw BadInput("--budget must be a number of seconds above 0");
  SolveOptions options = args.options;
  options.progress = !args.quiet;
  const std::string file = LevelLoader::fileName(args.level);
  try {
    SolveReport report = solveLevel(gf::Resources::readText(file), file, options);
    std::printf("%s\n", report.json().c_str());
    return 0;
  } catch (const gf::DataError& e) {
    throw BadInput(e.what());
  }
}

}  // namespace

GLASSFALL_COMMAND("solve", "Rate a level: the fewest balls of a robust win, its drops and windows, its win share",
                  [](CLI::App& sub, CommonOptions&) -> std::function<int()> {
                    auto args = std::make_shared<SolveArgs>();
                    sub.add_option("--level", args->level, "Level number")->required();
                    sub.add_option("--jobs", args->options.jobs, "Attempts played at once (default 0: every core)");
                    sub.add_option("--seeds", args->options.seeds, "Seeds a robust win is proven on (default 20)");
                    sub.add_option("--budget", args->options.budgetSeconds, "Wall seconds the search may take (default 120)");
                    sub.add_flag("--quiet", args->quiet, "No progress bar");
                    return [args] { return runSolve(*args); };
                  });

}  // namespace glassfall
