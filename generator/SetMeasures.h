#pragma once
// What the set of levels is like as puzzles, chapter by chapter: how often random drops win, how
// many levels need two balls or more, how many are won through a chain (the ball sets something
// going that breaks the glass), how many glasses a level has and whether it uses the whole screen;
// and how many levels one random try wins. A chapter here is twenty levels as the player meets
// them (levels 21-40, 41-60 ...), whatever chapter of the plan a level was made for.
#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

namespace glassfall::gen {

struct TraceResult;

struct LevelMeasure {
  int level = 0;
  bool rated = false;
  double winShare = 0;
  int ballRequired = 0, numberOfBall = 0, glasses = 0;
  bool chain = false;              // the recorded solution breaks a glass no ball touched
  bool solutionWon = false;        // the recorded solution won the traced play (seed 1)
  bool randomTryWon = false;       // one random full drop sequence won (seed 1)
  bool randomTryMetPiece = false;  // and its balls touched a piece of the level (not only ground or walls)
  bool wholeScreen = false;        // pieces both high and low on the screen
  // A later ball of the solution uses what an earlier one changed: the later drops alone leave a
  // glass standing that they break after the earlier ones.
  bool laterUsesEarlier = false;
  bool randomTryEndedOnDecoy = false;  // the losing try's last piece is one the solution never uses
  // Where each ball of the recorded solution went (world units, a point every tenth of a second).
  std::vector<std::vector<std::pair<float, float>>> paths;
  std::string title;
};

struct ChapterSummary {
  int first = 0, last = 0;  // levels
  int levels = 0;
  double medianWinShare = 0;
  double twoBallShare = 0, chainShare = 0, wholeScreenShare = 0;
  double glassesPerLevel = 0;
  int randomTryWins = 0;
  int randomTryLosses = 0, lossesOnAPiece = 0;  // losing random tries, and those that met a piece
  int lossesOnADecoy = 0;                       // and those whose last piece was a decoy
  double laterUsesEarlierShare = 0;
};

class SetMeasures {
 public:
  // Plays every level file of `dir` (its recorded solution, and one random try, each drop let go
  // as the rating's player does), `jobs` processes at a time; nothing of the engine may be
  // running in this process.
  static std::vector<LevelMeasure> measure(const std::filesystem::path& dir, int jobs, bool progress);
  // The drops of level `level`'s random try: every ball at a uniformly random x across the drop
  // range, from a generator seeded by the level, so the same level always gets the same try.
  static std::vector<float> randomTry(int level, int balls);
  // Whether a level's pieces reach both the upper and the lower part of the screen.
  static bool usesWholeScreen(const nlohmann::json& levelFile);
  // Whether the later balls need the earlier ones: of the glasses `all` drops break, those the
  // earlier drops alone leave standing are the later balls' work; true when the later drops
  // played alone leave one of them standing.
  static bool laterUsesEarlier(const std::set<std::string>& all, const std::set<std::string>& byEarlier,
                               const std::set<std::string>& byLaterAlone);
  // Whether the last piece a try's balls touched (not a glass, a shelf, a wall or the ground) is
  // a decoy: one no ball of `solved` touched.
  static bool endedOnDecoy(const TraceResult& tried, const TraceResult& solved);
  static std::vector<ChapterSummary> chapters(const std::vector<LevelMeasure>& levels);
  // The chapter table and the random-try figure, as markdown.
  static std::string markdown(const std::vector<LevelMeasure>& levels);
};

}  // namespace glassfall::gen
