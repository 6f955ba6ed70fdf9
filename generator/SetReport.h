#pragma once
// Checks the whole set of level files as the generator promises it: no two levels share a
// layout, a level's recorded drops win few others, every piece is in enough levels, and most
// levels from the third chapter on give a ball to spare.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace glassfall::gen {

class BallTracer;

struct SetReport {
  int levels = 0;
  std::vector<std::pair<int, int>> sameLayouts;  // pairs of levels
  // The closest pairs by layout distance (mirrored and shifted copies count as the same), closest
  // first, and those nearer than the near-copy distance.
  struct Near {
    int a = 0, b = 0;
    float distance = 0;
  };
  std::vector<Near> closest, nearCopies;
  double worstCrossWin = 0, meanCrossWin = 0;  // share of the sampled other levels a level's drops win
  int crossWinSample = 0;
  std::vector<int> tooOpen;  // levels whose drops win more than 5 % of the sample
  std::map<std::string, int> levelsWithPiece;
  int fromChapter3 = 0, withSpare = 0;
  std::string text() const;
  bool ok() const;
};

// Reads every level file of `dir`; plays each level's drops on `sample` other levels.
SetReport checkSet(const std::filesystem::path& dir, BallTracer& tracer, int sample = 20);

}  // namespace glassfall::gen
