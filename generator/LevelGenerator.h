#pragma once
// Makes one planned level: builds candidates for its slot, proves and rates each, files them in
// an archive and keeps the one that best fits the slot's difficulty and is most unlike the rest.
#include <filesystem>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "generator/CandidateBuilder.h"
#include "generator/ChapterPlan.h"
#include "generator/LevelArchive.h"

namespace glassfall::gen {

// Proves and rates levels (the solver behind it).
class Prover {
 public:
  virtual ~Prover() = default;
  // Minimum balls, a robust solution and its windows; minBalls 0 when no win was found.
  virtual Rating rate(const nlohmann::json& levelFile, double budgetSeconds) = 0;
  // Whether these drops win the level (on most seeds).
  virtual bool wins(const nlohmann::json& levelFile, const std::vector<DraftDrop>& drops) = 0;
  // Whether some sequence of `balls` drops wins the level on half the seeds or more, let go at
  // the ends or the middle of a player's delays.
  virtual bool wonOften(const nlohmann::json& levelFile, int balls) = 0;
};

struct SlotStats {
  int level = 0;
  long built = 0, tried = 0, solved = 0, proven = 0, rejected = 0, traces = 0;
  double seconds = 0;
  long solverAttempts = 0;
  double solverSeconds = 0;
  std::string outcome;                    // "written", "none"
  std::string cell;                       // archive cell of the chosen candidate
  std::map<std::string, int> rejections;  // why candidates were turned down
  nlohmann::json json() const;
};

// One of the tests a proven candidate must pass before it becomes a level: why it is turned
// down when it fails, and the test.
struct ProofGate {
  std::string why;
  std::function<bool(const Rating& r)> passes;
};

// What the proof gates of a level look at beside the rating.
struct ProofContext {
  LevelSlot slot;
  const LevelDraft* draft = nullptr;                    // the candidate
  const std::vector<nlohmann::json>* sample = nullptr;  // other levels its solution must not win
  double allowedWins = 2;                               // of the sample
  double gateSeconds = 40;                              // solver budget for the piece-removed check
};

struct GeneratorOptions {
  double slotSeconds = 420;   // time for one level
  double solveSeconds = 240;  // solver budget per candidate
  double gateSeconds = 40;    // solver budget for the piece-removed check
  int wanted = 2;             // candidates screened, and at most solved, per round of a level
  uint64_t seed = 1;
};

class LevelGenerator {
 public:
  LevelGenerator(BallTracer& tracer, Prover& prover, GeneratorOptions options);
  // Builds level `level`; `others` are the level files already made (for the variety checks) and
  // `usedCells` how often each archive cell was already chosen.
  std::optional<Candidate> make(int level, const std::vector<nlohmann::json>& others,
                                const std::map<std::string, int>& usedCells, SlotStats& stats);
  // The level file of a chosen candidate.
  static nlohmann::json levelFile(int level, const Candidate& c);
  // Another try at a level draws other random numbers.
  void setAttempt(int attempt) { attempt_ = attempt; }
  // How many earlier tries at the level came to nothing (the plan then asks for less).
  void setFruitless(int tries) { fruitless_ = tries; }
  static CandidateBrief briefFor(const LevelSlot& slot, Rng& rng);
  // The cheap test before the solver: the intended drops win, each inside a run of winning x at
  // least 0.3 wide (the drop moves to its centre), and on a few seeds. A first guess at the
  // rating, or nothing.
  std::optional<Rating> screen(LevelDraft& draft, int level);
  // Whether releasing every ball where it waits wins: such a level asks nothing of the player.
  bool wonByATap(const LevelDraft& draft, int level);
  // The share of a few random full drop sequences that win, on one seed: a cheap guess at the
  // rating's winShare.
  double roughWinShare(const LevelDraft& draft, int level);
  // The tests a rated candidate must pass, in order (the cheap ones first).
  std::vector<ProofGate> proofGates(const ProofContext& context);
  // The first gate `r` fails, or nothing when it passes them all.
  std::optional<std::string> firstFailedGate(const ProofContext& context, const Rating& r);

 private:
  BallTracer& tracer_;
  Prover& prover_;
  GeneratorOptions options_;
  int attempt_ = 0;
  int fruitless_ = 0;
};

}  // namespace glassfall::gen
