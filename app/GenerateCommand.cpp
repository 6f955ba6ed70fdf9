// glassfall generate [--levels A-B] [--jobs N] ...: makes levels with the level generator, proves
// and rates each, and writes their files.
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>

#include "app/Command.h"
#include "app/GameRunner.h"
#include "core/GameFacts.h"
#include "engine/storage/AtomicFileWriter.h"
#include "generator/CandidateBuilder.h"
#include "generator/ChapterPlan.h"
#include "generator/ContactSheet.h"
#include "generator/GenerationRun.h"
#include "generator/LevelTable.h"
#include "generator/SetMeasures.h"
#include "generator/SetReport.h"
#include "generator/ShareSample.h"
#include "generator/SolverProver.h"
#include "generator/VarietyCheck.h"
#include "solver/JobSlots.h"
#include "solver/LevelLab.h"

namespace glassfall {

namespace {

static_assert(gen::ChapterPlan::kLevels == kLevelCount, "the chapter plan gives every level a slot");

struct GenerateArgs {
  std::string levels = "11-" + std::to_string(kLevelCount);
  int jobs = 6;
  double slotSeconds = 420, solveSeconds = 240;
  std::string out = std::string(GLASSFALL_SOURCE_ASSETS) + "/levels";
  std::string work = "generate-work";
  long long seed = 1;
  bool redo = false;
  std::string yieldOf;  // only measure how often candidates of this piece kind come out
  int tries = 100;
  bool table = false;          // only rewrite the level table and the difficulty picture
  bool difficulties = false;   // only print each level's difficulty and the band its place wants
  bool labCheck = false;       // with --yield: play each candidate in the solver's lab too
  bool check = false;          // only check the whole set of level files
  bool measureShares = false;  // only measure afresh the recorded win share of each level
  int closest = 0;             // only print the closest pairs of layouts
};

int runClosest(const GenerateArgs& args) {
  std::vector<int> levels;
  std::vector<gen::Layout> layouts;
  for (int level = 1; level <= gen::ChapterPlan::kLevels; ++level) {
    std::ifstream in(gen::GenerationRun::levelPath(args.out, level));
    if (!in) continue;
    levels.push_back(level);
    layouts.push_back(gen::Layout::of(nlohmann::json::parse(in)));
  }
  for (const auto& p : gen::closestPairs(layouts, size_t(args.closest)))
    std::printf("%d %d %.3f\n", levels[p.a], levels[p.b], double(p.distance));
  return 0;
}

int runTable(const GenerateArgs& args) {
  std::filesystem::path dir = args.out;
  auto rows = gen::LevelTable::read(dir);
  // Each level played twice (its solution, one random try), in worker processes; then drawn.
  std::vector<gen::LevelMeasure> measures = gen::SetMeasures::measure(dir, args.jobs, true);
  const std::string chapters = gen::SetMeasures::markdown(measures);
  std::printf("%s\n", chapters.c_str());
  gen::ContactSheet::drawAll(dir, measures, dir / "sheets", true);
  gen::LevelTable::writeInto(dir / "README.md", gen::LevelTable::markdown(rows, chapters));
  gen::LevelTable::drawCurve(rows, dir / "difficulty.png");
  int present = 0;
  for (const auto& r : rows) present += r.present;
  std::printf("Wrote the table of %d levels into %s and the curve to %s.\n", present,
              (dir / "README.md").string().c_str(), (dir / "difficulty.png").string().c_str());
  return 0;
}

// One JSON line per rated level of the folder: its difficulty, as the table has it, and the band
// the chapter plan's saw-tooth wants at its place (what gathering orders a chapter by).
int runDifficulties(const GenerateArgs& args) {
  for (const auto& r : gen::LevelTable::read(args.out)) {
    if (!r.present || !r.rated) continue;
    nlohmann::ordered_json line;
    line["level"] = r.level;
    line["difficulty"] = r.difficulty;
    line["band"] = gen::ChapterPlan::sawTooth((r.level - 1) % gen::ChapterPlan::kPerChapter);
    std::printf("%s\n", line.dump().c_str());
  }
  return 0;
}

// "A-B" or "A", whole numbers inside 1-kLevelCount and nothing else ("1.5", "1e308" and "1,2" are not).
std::pair<int, int> parseRange(const std::string& text) {
  static const std::regex pattern{R"(([0-9]{1,3})(-([0-9]{1,3}))?)"};
  std::smatch m;
  if (std::regex_match(text, m, pattern)) {
    const int a = std::stoi(m[1]);
    const int b = m[3].matched ? std::stoi(m[3]) : a;
    if (a >= 1 && b <= kLevelCount && a <= b) return {a, b};
  }
  throw BadInput("--levels wants A-B inside 1-" + std::to_string(kLevelCount) + ", not \"" + text + "\"");
}

// How often the builder turns out a candidate for one piece kind, and how fast.
int runYield(const GenerateArgs& args) {
  gen::BallTracer tracer;
  gen::CandidateBuilder builder(tracer);
  gen::Rng rng(uint64_t(args.seed));
  const bool slot = args.yieldOf == "plan";  // the briefs the plan gives the first of --levels
  if (!slot && !gen::CandidateBuilder::makers().count(args.yieldOf))
    throw BadInput("--yield: no piece kind \"" + args.yieldOf + "\"");
  const int level = parseRange(args.levels).first;
  auto started = std::chrono::steady_clock::now();
  gen::SolverProver prover(tracer);
  gen::LevelGenerator generator(tracer, prover, {});
  int built = 0, screened = 0, tapped = 0;
  for (int i = 0; i < args.tries; ++i) {
    gen::CandidateBrief brief;
    brief.features = {args.yieldOf};
    brief.balls = 1 + i % 2;
    if (slot) brief = gen::LevelGenerator::briefFor(gen::ChapterPlan::slot(level), rng);
    gen::LevelDraft d;
    if (!builder.build(brief, rng, d)) continue;
    if (++built == 1) std::printf("%s\n", d.toJson(brief.level, "sample").dump().c_str());
    const bool passed = generator.screen(d, brief.level).has_value();
    screened += passed;
    tapped += passed && generator.wonByATap(d, brief.level);
    if (args.labCheck) {
      // The solver's lab plays the intended drops on 20 seeds: does it agree with the builder?
      tracer.release();
      LevelLab lab(d.toJson(brief.level, "sample").dump(), "candidate");
      std::vector<AttemptSpec> specs;
      for (uint64_t seed = 1; seed <= 20; ++seed) {
        AttemptSpec a;
        for (const auto& drop : d.drops) a.drops.push_back({drop.x, drop.wait});
        a.seed = seed;
        specs.push_back(a);
      }
      int won = 0;
      for (const auto& o : lab.run(specs, 6)) won += o.won;
      std::printf("  candidate %d: the lab wins it on %d of 20 seeds\n", built, won);
    }
  }
  double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::printf(
      "%s: %d of %d tries made a candidate, %d passed the screen (%d of them won by a tap); %ld plays, %.1f s (%.0f screened candidates an hour on one core, %.0f not won by a tap)\n",
      args.yieldOf.c_str(), built, args.tries, screened, tapped, builder.traces(), s, s > 0 ? screened * 3600 / s : 0,
      s > 0 ? (screened - tapped) * 3600 / s : 0);
  for (const auto& [why, n] : builder.failures()) std::printf("  %ld: %s\n", n, why.c_str());
  return 0;
}

int runGenerate(const GenerateArgs& args) {
  // Checked whatever the mode, so a bad value is never silently ignored by one that has no use for it.
  if (args.jobs < 1 || args.jobs > JobSlots::kMostPlaces)
    throw BadInput("--jobs must be 1 to " + std::to_string(JobSlots::kMostPlaces) + ", not " +
                   std::to_string(args.jobs));
  parseRange(args.levels);
  if (!args.yieldOf.empty()) return runYield(args);
  if (args.table) return runTable(args);
  if (args.closest > 0) return runClosest(args);
  if (args.difficulties) return runDifficulties(args);
  if (args.measureShares) {
    auto [first, last] = parseRange(args.levels);
    for (int level = first; level <= last; ++level) {
      std::filesystem::path path = gen::GenerationRun::levelPath(args.out, level);
      std::ifstream in(path);
      if (!in) continue;
      nlohmann::json file = nlohmann::json::parse(in);
      if (!file.contains("rating")) continue;
      double share = gen::sampleWinShare(file.dump(), path.filename().string(), args.jobs);
      file["rating"]["winShare"] = std::round(share * 1000) / 1000;
      gf::AtomicFileWriter::write(path, file.dump(2) + "\n");  // throws naming the file when it cannot
      std::printf("level %d: win share %.3f\n", level, share);
    }
    return 0;
  }
  if (args.check) {
    gen::BallTracer tracer;
    gen::SetReport report = gen::checkSet(args.out, tracer);
    std::printf("%s", report.text().c_str());
    return report.ok() ? 0 : 1;
  }
  gen::RunOptions o;
  std::tie(o.first, o.last) = parseRange(args.levels);
  o.jobs = args.jobs;
  o.levelsDir = args.out;
  o.workDir = args.work;
  o.generator.slotSeconds = args.slotSeconds;
  o.generator.solveSeconds = args.solveSeconds;
  o.generator.seed = uint64_t(args.seed);
  o.redo = args.redo;
  // The first ten levels are made by hand: a run may fill them in, but never throws them away.
  if (o.redo && o.first <= 10) throw BadInput("--redo would replace the hand-made levels 1-10; start --levels at 11");
  gen::GenerationRun run(o, [](gen::BallTracer& tracer) { return std::make_unique<gen::SolverProver>(tracer); });
  int written = run.run();
  std::printf("%d of %d levels written to %s\n", written, o.last - o.first + 1, args.out.c_str());
  return 0;
}

}  // namespace

GLASSFALL_COMMAND(
    "generate", "Make levels with the level generator, prove and rate them",
    [](CLI::App& sub, CommonOptions&) -> std::function<int()> {
      auto args = std::make_shared<GenerateArgs>();
      sub.add_option("--levels", args->levels, "Levels to make, A-B (default " + args->levels + ")");
      sub.add_option("--jobs", args->jobs, "Worker processes (default 6)");
      sub.add_option("--slot-seconds", args->slotSeconds, "Time to spend on one level (default 420)");
      sub.add_option("--solve-seconds", args->solveSeconds, "Solver budget per candidate (default 240)");
      sub.add_option("--out", args->out, "Folder of the level files (default the source assets)");
      sub.add_option("--work", args->work, "Folder for claims and statistics (default generate-work)");
      sub.add_option("--seed", args->seed, "Seed of the generator");
      sub.add_flag("--redo", args->redo, "Make levels again that already have a file (default: keep them)");
      sub.add_option(
          "--yield", args->yieldOf,
          "Only measure how often candidates of this piece kind (or of the plan for the first of --levels: plan) come out");
      sub.add_option("--tries", args->tries, "Tries for --yield (default 100)");
      sub.add_flag("--lab-check", args->labCheck,
                   "With --yield: play each candidate's drops in the solver's lab on 20 seeds");
      sub.add_flag("--measure-shares", args->measureShares,
                   "Only measure afresh the win share recorded in the rating of each level of --levels");
      sub.add_flag("--check", args->check,
                   "Only check the set: layouts, drops that win other levels, pieces, spare balls");
      sub.add_option(
          "--closest", args->closest,
          "Only print the N closest pairs of levels by layout (mirrored and shifted copies count as the same)");
      sub.add_flag("--table", args->table, "Only rewrite the level table in the README and the difficulty picture");
      sub.add_flag(
          "--difficulties", args->difficulties,
          "Only print each rated level's difficulty and the band its place in its chapter wants, a JSON line each");
      return [args] { return runGenerate(*args); };
    });

}  // namespace glassfall
