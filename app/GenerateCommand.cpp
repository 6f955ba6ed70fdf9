// glassfall generate [--levels A-B] [--jobs N] ...: makes levels with the level generator, proves
// and rates each, and writes their files.
#include <cstdio>

#include "app/Command.h"
#include "app/GameRunner.h"
#include "generator/GenerationRun.h"
#include "generator/IntendedProver.h"

namespace glassfall {

namespace {

struct GenerateArgs {
  std::string levels = "11-400";
  int jobs = 6;
  double slotSeconds = 150, solveSeconds = 25;
  std::string out = std::string(GLASSFALL_SOURCE_ASSETS) + "/levels";
  std::string work = "generate-work";
  long long seed = 1;
};

std::pair<int, int> parseRange(const std::string& text) {
  size_t dash = text.find('-');
  try {
    int a = std::stoi(text.substr(0, dash));
    int b = dash == std::string::npos ? a : std::stoi(text.substr(dash + 1));
    if (a < 1 || b > 400 || a > b) throw std::out_of_range(text);
    return {a, b};
  } catch (const std::exception&) {
    throw BadInput("--levels wants A-B inside 1-400, not \"" + text + "\"");
  }
}

int runGenerate(const GenerateArgs& args) {
  gen::RunOptions o;
  std::tie(o.first, o.last) = parseRange(args.levels);
  if (args.jobs < 1) throw BadInput("--jobs must be 1 or more");
  o.jobs = args.jobs;
  o.levelsDir = args.out;
  o.workDir = args.work;
  o.generator.slotSeconds = args.slotSeconds;
  o.generator.solveSeconds = args.solveSeconds;
  o.generator.seed = uint64_t(args.seed);
  gen::GenerationRun run(o, [](gen::BallTracer& tracer) { return std::make_unique<gen::IntendedProver>(tracer); });
  int written = run.run();
  std::printf("%d of %d levels written to %s\n", written, o.last - o.first + 1, args.out.c_str());
  return 0;
}

}  // namespace

GLASSFALL_COMMAND("generate", "Make levels with the level generator, prove and rate them",
                  [](CLI::App& sub, CommonOptions&) -> std::function<int()> {
                    auto args = std::make_shared<GenerateArgs>();
                    sub.add_option("--levels", args->levels, "Levels to make, A-B (default 11-400)");
                    sub.add_option("--jobs", args->jobs, "Worker processes (default 6)");
                    sub.add_option("--slot-seconds", args->slotSeconds, "Time to spend on one level (default 150)");
                    sub.add_option("--solve-seconds", args->solveSeconds, "Solver budget per candidate (default 25)");
                    sub.add_option("--out", args->out, "Folder of the level files (default the source assets)");
                    sub.add_option("--work", args->work, "Folder for claims and statistics (default generate-work)");
                    sub.add_option("--seed", args->seed, "Seed of the generator");
                    return [args] { return runGenerate(*args); };
                  });

}  // namespace glassfall
