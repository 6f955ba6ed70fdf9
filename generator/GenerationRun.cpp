#include "generator/GenerationRun.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <thread>

namespace glassfall::gen {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

void writeAtomically(const fs::path& path, const std::string& text) {
  fs::path tmp = path;
  tmp += ".tmp" + std::to_string(getpid());
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out.flush()) throw std::runtime_error("cannot write " + tmp.string());
  }
  fs::rename(tmp, path);
}

int countLines(const fs::path& path) {
  std::ifstream in(path);
  int n = 0;
  std::string line;
  while (std::getline(in, line)) n += !line.empty();
  return n;
}

}  // namespace

GenerationRun::GenerationRun(RunOptions options, ProverFactory prover)
    : options_(std::move(options)), makeProver_(std::move(prover)) {}

fs::path GenerationRun::levelPath(const fs::path& dir, int level) {
  char name[32];
  std::snprintf(name, sizeof name, "level_%03d.json", level);
  return dir / name;
}

std::vector<json> GenerationRun::readLevels(const fs::path& dir, int except) {
  std::vector<json> levels;
  for (int level = 1; level <= ChapterPlan::kLevels; ++level) {
    if (level == except) continue;
    std::ifstream in(levelPath(dir, level));
    if (!in) continue;
    try {
      levels.push_back(json::parse(in));
    } catch (const std::exception&) {
      // A file being written by another worker, or a broken one: `levels check` reports those.
    }
  }
  return levels;
}

bool GenerationRun::claim(int level, int attempt) const {
  fs::path mark = options_.workDir / "claims" / (std::to_string(level) + "-" + std::to_string(attempt));
  return ::mkdir(mark.c_str(), 0755) == 0;  // atomic: only one worker succeeds
}

void GenerationRun::record(const SlotStats& stats) const {
  std::string line = stats.json().dump() + "\n";
  int fd = ::open((options_.workDir / "stats.jsonl").c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
  if (fd < 0) return;
  ssize_t ignored = ::write(fd, line.data(), line.size());  // one short append: whole even with others writing
  (void)ignored;
  ::close(fd);
}

std::map<std::string, int> GenerationRun::usedCells() const {
  std::map<std::string, int> used;
  std::ifstream in(options_.workDir / "stats.jsonl");
  std::string line;
  while (std::getline(in, line)) {
    try {
      json j = json::parse(line);
      if (j.value("outcome", "") == "written") ++used[j.value("cell", "")];
    } catch (const std::exception&) {
    }
  }
  return used;
}

int GenerationRun::fruitlessTries(int level) const {
  std::ifstream in(options_.workDir / "stats.jsonl");
  std::string line;
  int tries = 0;
  while (std::getline(in, line)) {
    try {
      json j = json::parse(line);
      tries += j.value("level", 0) == level && j.value("outcome", "") == "none";
    } catch (const std::exception&) {
    }
  }
  return tries;
}

int GenerationRun::work(int worker) {
  BallTracer tracer;
  std::unique_ptr<Prover> prover = makeProver_(tracer);
  GeneratorOptions g = options_.generator;
  g.seed = g.seed * 7919u + uint64_t(worker);
  LevelGenerator generator(tracer, *prover, g);
  int written = 0;
  // Always the lowest level that is free: a missing level keeps every later one out of the game.
  // A level that came to nothing is tried again (with other random numbers) once its try ended.
  auto mark = [this](int level, int attempt, const char* what) {
    return options_.workDir / "claims" / (std::to_string(level) + "-" + std::to_string(attempt) + what);
  };
  for (;;) {
    bool waiting = false, took = false;
    for (int level = options_.first; level <= options_.last && !took; ++level) {
      if (fs::exists(levelPath(options_.levelsDir, level))) continue;
      for (int attempt = 0; attempt < kAttempts && !took; ++attempt) {
        if (fs::exists(mark(level, attempt, ".done"))) continue;
        if (fs::exists(mark(level, attempt, ""))) {
          waiting = true;  // another worker is on it
          break;
        }
        if (!claim(level, attempt)) break;
        took = true;
        SlotStats stats;
        generator.setAttempt(attempt);
        generator.setFruitless(fruitlessTries(level));
        std::optional<Candidate> c = generator.make(level, readLevels(options_.levelsDir, level), usedCells(), stats);
        if (c) {
          writeAtomically(levelPath(options_.levelsDir, level), LevelGenerator::levelFile(level, *c).dump(2) + "\n");
          ++written;
        }
        record(stats);
        fs::create_directories(mark(level, attempt, ".done"));
        if (options_.progress)
          std::fprintf(stderr, "level %d: %s%s%s (%ld built, %ld tried, %ld solved, %.0f s; turned down: %s)\n", level,
                       stats.outcome.c_str(), c ? ", " : "", c ? stats.cell.c_str() : "", stats.built, stats.tried,
                       stats.solved, stats.seconds, nlohmann::json(stats.rejections).dump().c_str());
      }
    }
    if (took) continue;
    if (!waiting) break;  // every level made or out of tries
    std::this_thread::sleep_for(std::chrono::seconds(5));
  }
  return written;
}

int GenerationRun::run() {
  fs::create_directories(options_.workDir / "claims");
  fs::create_directories(options_.levelsDir);
  // A level is done when its file is there; a claim without a file is from a run that stopped.
  std::error_code ignored;
  fs::remove_all(options_.workDir / "claims", ignored);
  fs::create_directories(options_.workDir / "claims");
  if (options_.redo)
    for (int level = options_.first; level <= options_.last; ++level)
      fs::remove(levelPath(options_.levelsDir, level), ignored);
  const int jobs = std::max(1, options_.jobs);
  std::vector<pid_t> children;
  for (int w = 0; w < jobs; ++w) {
    pid_t pid = fork();
    if (pid < 0) throw std::runtime_error("cannot start a worker process");
    if (pid == 0) {
      int code = 0;
      try {
        work(w);
      } catch (const std::exception& e) {
        std::fprintf(stderr, "glassfall generate: worker %d: %s\n", w, e.what());
        code = 1;
      }
      std::fflush(nullptr);
      _exit(code);
    }
    children.push_back(pid);
  }
  const int total = options_.last - options_.first + 1;
  const int before = countLines(options_.workDir / "stats.jsonl");
  size_t running = children.size();
  auto last = std::chrono::steady_clock::now();
  while (running > 0) {
    int status = 0;
    pid_t done = waitpid(-1, &status, WNOHANG);
    if (done > 0) {
      --running;
      continue;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    if (options_.progress && std::chrono::steady_clock::now() - last > std::chrono::seconds(30)) {
      last = std::chrono::steady_clock::now();
      std::fprintf(stderr, "[generate] %d of %d levels done\n", countLines(options_.workDir / "stats.jsonl") - before,
                   total);
    }
  }
  int written = 0;
  for (int level = options_.first; level <= options_.last; ++level)
    written += fs::exists(levelPath(options_.levelsDir, level));
  return written;
}

}  // namespace glassfall::gen
