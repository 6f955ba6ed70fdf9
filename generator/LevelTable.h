#pragma once
// The table of all levels for assets/levels/README.md, read back from the level files: chapter,
// new piece, balls, balls required, windows and win share, with each level's difficulty.
#include <filesystem>
#include <string>
#include <vector>

namespace glassfall::gen {

struct LevelRow {
  int level = 0;
  bool present = false;  // the file exists
  int chapter = 0;
  std::string chapterTitle, title;
  int numberOfBall = 0, ballRequired = 0, glasses = 0;
  std::vector<float> windows;
  std::vector<std::string> timeWindows;  // "1.05-1.8" for each timed drop ("x@t")
  bool humanRule = false;                // rated with releases 0.3 to 3 s after the ball is ready
  double winShare = 0;
  bool rated = false;  // the file carries a rating
  double difficulty = 0;
  std::vector<std::string> kinds;  // piece kinds it holds
};

class LevelTable {
 public:
  static std::vector<LevelRow> read(const std::filesystem::path& levelsDir);
  // `chapters`: the chapter table (SetMeasures::markdown), shown above the levels with links to
  // the chapters' contact sheets; empty leaves both out.
  static std::string markdown(const std::vector<LevelRow>& rows, const std::string& chapters = {});
  // Replaces the table between its markers in `readme` (adds it at the end the first time).
  static void writeInto(const std::filesystem::path& readme, const std::string& table);
  // The difficulty of every level as bars, chapters shaded and numbered; an engine render.
  static void drawCurve(const std::vector<LevelRow>& rows, const std::filesystem::path& png);
};

}  // namespace glassfall::gen
