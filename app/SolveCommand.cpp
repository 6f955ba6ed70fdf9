// glassfall solve --level N | --file LEVEL.json [--jobs J] [--seeds K] [--budget SECONDS]
// Rates a level by playing it in the game on every core and prints one JSON report.
// glassfall solve --audit --level N | --levels A-B | --file LEVEL.json
// Holds levels to the human rule as they are and prints one JSON line per level (--objects: only
// whether every object earns its place).
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/Command.h"
#include "app/GameRunner.h"
#include "engine/resources/Resources.h"
#include "engine/serial/DataError.h"
#include "engine/storage/AtomicFileWriter.h"
#include "generator/ChapterPlan.h"
#include "generator/LevelDraft.h"
#include "scenes/LevelLoader.h"
#include "solver/FairnessAudit.h"
#include "solver/JobSlots.h"
#include "solver/Solver.h"

namespace glassfall {

namespace {

struct SolveArgs {
  int level = 0;
  std::string file;  // a level file being made, outside the shipped ones
  SolveOptions options;
  bool quiet = false;
  bool write = false;        // record the rating in the level file
  bool audit = false;        // hold the level to the human rule instead of rating it
  bool objectsOnly = false;  // with --audit: only whether every object earns its place
  std::string levels;        // "A-B": a run of shipped levels to audit
};

std::string readLevelFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw BadInput("--file " + path + ": cannot be read");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The kinds of object that make a chapter's piece, as level files name them ("Mover1"). A rope
// level's rope holds its glass: the knife is what the ball must use.
std::vector<std::string> pieceKinds(const std::string& feature) {
  if (feature == "Rope") return {"Knife"};
  if (feature == "StarCrate") return {};
  return {feature};
}

// A teaching level (the first three of a chapter whose piece is the lesson) with that piece taken
// out, or "" when it is no such level or nothing of the piece stands in it.
std::string withoutChapterPiece(const std::string& text, int level) {
  if ((level - 1) % gen::ChapterPlan::kPerChapter >= 3) return "";
  const gen::Chapter& chapter = gen::ChapterPlan::chapterOf(level);
  if (!chapter.gated) return "";
  std::vector<std::string> kinds;
  for (const std::string& f : chapter.features)
    for (const std::string& k : pieceKinds(f)) kinds.push_back(k);
  nlohmann::ordered_json doc = nlohmann::ordered_json::parse(text);
  auto& objects = doc["objects"];
  const size_t before = objects.size();
  for (size_t i = objects.size(); i-- > 0;) {
    const std::string kind = gen::kindOfName(objects[i].value("name", ""));
    if (std::find(kinds.begin(), kinds.end(), kind) != kinds.end()) objects.erase(i);
  }
  if (objects.size() == before) return "";
  doc.erase("rating");
  return doc.dump();
}

// One JSON line per level, as each is done; a bar on stderr across them.
int runAudit(const SolveArgs& args) {
  const int count = LevelLoader::levelCount();
  int from = args.level, to = args.level;
  if (!args.levels.empty()) {
    if (args.level || !args.file.empty())
      throw BadInput("--levels A-B audits shipped levels: give no --level or --file");
    if (std::sscanf(args.levels.c_str(), "%d-%d", &from, &to) != 2 || from < 1 || to > count || from > to)
      throw BadInput("--levels " + args.levels + ": a run A-B of levels within 1.." + std::to_string(count));
  } else if (args.file.empty() == (args.level == 0)) {
    throw BadInput("solve --audit wants --level N, --levels A-B or --file LEVEL.json");
  } else if (args.file.empty() && (args.level < 1 || args.level > count)) {
    throw BadInput("--level " + std::to_string(args.level) + ": there are levels 1.." + std::to_string(count));
  }
  if (!args.file.empty()) from = to = 0;
  const bool bar = !args.quiet && ::isatty(2);
  const auto started = std::chrono::steady_clock::now();
  int unfair = 0;
  for (int level = from; level <= to; ++level) {
    const std::string file = args.file.empty() ? LevelLoader::fileName(level) : args.file;
    const std::string text = args.file.empty() ? gf::Resources::readText(file) : readLevelFile(file);
    AuditOptions options;
    options.jobs = args.options.jobs;
    options.objectsOnly = args.objectsOnly;
    try {
      const int number = args.file.empty() ? level : nlohmann::json::parse(text).value("level", 0);
      if (!args.objectsOnly) options.withoutPiece = withoutChapterPiece(text, number);
    } catch (const nlohmann::json::exception& e) {
      throw BadInput(file + ": not JSON: " + e.what());
    }
    if (bar)
      options.onProgress = [&](const std::string& phase, long attempts) {
        const int width = 30, done = level - from, total = to - from + 1;
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        std::fprintf(stderr, "\r[%-*s] level %d (%d/%d) %-20s %7ld attempts %6.0f s", width,
                     std::string(size_t(done * width / total), '#').c_str(), level, done + 1, total, phase.c_str(),
                     attempts, wall);
        std::fflush(stderr);
      };
    try {
      AuditReport report = auditLevel(text, file, options);
      unfair += !report.fair();
      if (bar) std::fprintf(stderr, "\r%100s\r", "");
      std::printf("%s\n", report.json().c_str());
      std::fflush(stdout);
    } catch (const gf::DataError& e) {
      throw BadInput(e.what());
    }
  }
  return unfair ? 1 : 0;
}

int runSolve(const SolveArgs& args) {
  if (args.audit) return runAudit(args);
  if (!args.levels.empty()) throw BadInput("--levels A-B goes with --audit");
  int count = LevelLoader::levelCount();
  if (args.file.empty() == (args.level == 0)) throw BadInput("solve wants either --level N or --file LEVEL.json");
  if (args.file.empty() && (args.level < 1 || args.level > count))
    throw BadInput("--level " + std::to_string(args.level) + ": there are levels 1.." + std::to_string(count));
  if (args.options.jobs < 0 || args.options.jobs > JobSlots::kMostPlaces)
    throw BadInput("--jobs must be 0 (every core) to " + std::to_string(JobSlots::kMostPlaces) + ", not " +
                   std::to_string(args.options.jobs));
  if (args.options.seeds < 1 || args.options.seeds > 1000) throw BadInput("--seeds must be 1..1000");
  if (!(args.options.budgetSeconds > 0) || args.options.budgetSeconds > 1e6)
    throw BadInput("--budget must be a number of seconds above 0");
  SolveOptions options = args.options;
  options.progress = !args.quiet;
  const std::string file = args.file.empty() ? LevelLoader::fileName(args.level) : args.file;
  const std::string text = args.file.empty() ? gf::Resources::readText(file) : readLevelFile(file);
  try {
    SolveReport report = solveLevel(text, file, options);
    std::printf("%s\n", report.json().c_str());
    if (!args.write) return 0;
    if (!report.robust) {
      std::fprintf(stderr, "glassfall: %s has no robust win: the file is left as it was\n", file.c_str());
      return 1;
    }
    if (!report.shortcut.empty()) {
      std::fprintf(stderr, "glassfall: %s is %s: the file is left as it was\n", file.c_str(), report.problem.c_str());
      return 1;
    }
    // The committed source file, not the build's copy of it.
    std::filesystem::path target = args.file.empty() ? std::filesystem::path(GLASSFALL_SOURCE_ASSETS) / file
                                                     : std::filesystem::path(args.file);
    gf::AtomicFileWriter::write(target, withRating(text, report));
    std::fprintf(stderr, "glassfall: rating written to %s\n", target.string().c_str());
    return 0;
  } catch (const gf::DataError& e) {
    throw BadInput(e.what());
  }
}

}  // namespace

GLASSFALL_COMMAND(
    "solve", "Rate a level: the fewest balls of a robust win, its drops and windows, its win share",
    [](CLI::App& sub, CommonOptions&) -> std::function<int()> {
      auto args = std::make_shared<SolveArgs>();
      sub.add_option("--level", args->level, "Level number");
      sub.add_option("--file", args->file, "A level file to rate instead of a shipped level");
      sub.add_option("--jobs", args->options.jobs, "Attempts played at once (default 0: every core)");
      sub.add_option("--seeds", args->options.seeds, "Seeds a robust win is proven on (default 20)");
      sub.add_option("--budget", args->options.budgetSeconds, "Wall seconds the search may take (default 120)");
      sub.add_flag("--quiet", args->quiet, "No progress bar");
      sub.add_flag("--write", args->write, "Write ballRequired, the solution and the rating into the level file");
      sub.add_flag("--audit", args->audit,
                   "Hold the level to the human rule as it is; one JSON line a level, exit 1 if one fails");
      sub.add_option("--levels", args->levels, "With --audit: a run of shipped levels, A-B");
      sub.add_flag("--objects", args->objectsOnly,
                   "With --audit: only whether every object earns its place (a quick sweep)");
      return [args] { return runSolve(*args); };
    });

}  // namespace glassfall
