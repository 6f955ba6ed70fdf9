#pragma once
// Candidates filed by what they are: the pieces the winning balls touch, the balls needed and
// the difficulty band. Each cell keeps its best candidate, so a level is picked from a spread of
// ideas rather than from many versions of one.
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "generator/LevelDraft.h"
#include "generator/PieceKinds.h"

namespace glassfall::gen {

struct Rating {
  int minBalls = 0;
  std::vector<DraftDrop> solution;
  std::vector<float> windows;
  std::vector<std::pair<float, float>> timeWindows;  // per drop: the waits a timed drop wins at; (-1, -1) time-free
  double winShare = 0;
  int seedsWon = 0;
  bool robust = false;
  std::vector<std::string> touchedKinds;  // by the winning balls, sorted
  double difficulty = 0;                  // 0 (gentle) .. 5 (hard)
  bool chain = false;                     // the drops break a glass through something they set going
  bool outOfTime = false;                 // the solver stopped at its budget
  bool fewerBallsWin = false;             // a ball fewer wins on half the seeds
  std::vector<std::string> idleObjects;   // objects neither the win nor losing tries use
  long attempts = 0;                      // the solver's plays
  double solveSeconds = 0;
  int band() const;
  float narrowestWindow() const;
};

struct Candidate {
  LevelDraft draft;
  Rating rating;
  double quality = 0;  // higher is better inside a cell
};

struct CellKey {
  std::string touched;  // "Crate+Ramp"
  int balls = 1;
  int band = 0;
  auto operator<=>(const CellKey&) const = default;
  std::string describe() const;
};

class LevelArchive {
 public:
  static CellKey keyOf(const Rating& r);
  // Files `c`; true when it became its cell's best.
  bool offer(Candidate c);
  const std::map<CellKey, Candidate>& cells() const { return cells_; }
  // Every cell's best, the most fitting first: nearest band, nearest ball count, then cells used
  // least so far (`used` counts how often each cell was taken), then quality.
  std::vector<Candidate> ranked(int band, int balls, const std::map<std::string, int>& used) const;
  size_t size() const { return cells_.size(); }

 private:
  std::map<CellKey, Candidate> cells_;
};

// Difficulty of a rated level: rare winning drops, narrow windows, more balls and glasses.
double difficultyOf(const Rating& r, int glasses);

}  // namespace glassfall::gen
