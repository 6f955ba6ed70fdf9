#pragma once
// A run of the generator over a range of levels, shared by worker processes: each worker takes
// the lowest level nobody has taken yet (so chapters finish in order), makes it and writes its
// file at once; what every level cost goes to a statistics file, one JSON line a level.
#include <filesystem>
#include <functional>
#include <memory>

#include "generator/LevelGenerator.h"

namespace glassfall::gen {

struct RunOptions {
  int first = 11, last = ChapterPlan::kLevels;
  int jobs = 6;
  std::filesystem::path levelsDir;  // where level files go
  std::filesystem::path workDir;    // claims and statistics
  bool progress = true;
  bool redo = false;  // make levels again that already have a file
  GeneratorOptions generator;
};

// Makes the prover a worker uses (each worker process makes its own).
using ProverFactory = std::function<std::unique_ptr<Prover>(BallTracer&)>;

class GenerationRun {
 public:
  GenerationRun(RunOptions options, ProverFactory prover);
  // Forks the workers and waits for them; the number of levels written.
  int run();
  // One worker's loop, in this process.
  int work(int worker);

  static std::filesystem::path levelPath(const std::filesystem::path& dir, int level);
  // Every level file in `dir` but `except`, parsed.
  static std::vector<nlohmann::json> readLevels(const std::filesystem::path& dir, int except);

 private:
  static constexpr int kAttempts = 3;  // tries at one level before the run moves past it
  bool claim(int level, int attempt) const;
  void record(const SlotStats& stats) const;
  std::map<std::string, int> usedCells() const;
  // Earlier tries at `level`, in this run or before, that wrote nothing.
  int fruitlessTries(int level) const;

  RunOptions options_;
  ProverFactory makeProver_;
};

}  // namespace glassfall::gen
