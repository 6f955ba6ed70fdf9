#pragma once
// The plan of the 400 levels: 20 chapters of 20, each bringing one new piece or one new pairing
// of pieces. The first levels of a chapter teach its piece (they cannot be won without it); then
// difficulty climbs in a saw-tooth, resting after every peak.
#include <string>
#include <vector>

namespace glassfall::gen {

struct Chapter {
  int number = 1;                     // 1..20
  std::string title;                  // "Bounce pads"
  std::vector<std::string> features;  // the kinds the intended balls must use, in turn
  std::vector<std::string> extras;    // other kinds the layout and its decoys may use
  // Structures made of the chapter's piece that a ball sets going and that break the glass (a
  // ball may use one in place of its feature), and the kinds a later ball uses what an earlier
  // one changed with.
  std::vector<std::string> chains;
  std::vector<std::string> followUps;
  bool gated = true;  // removing the feature must make the level unwinnable
  bool faceGlasses = false;
  float ballSizeMin = 1, ballSizeMax = 1;
  float ballMass = 0;
};

struct LevelSlot {
  int level = 0;     // 1..400
  int chapter = 1;   // 1..20
  int position = 0;  // 0..19 inside the chapter
  bool teaching = false;
  int band = 0;   // wanted difficulty band, 0 (gentle) .. 4 (hard)
  int balls = 1;  // intended drops
  int spare = 0;  // balls given beyond those needed
};

class ChapterPlan {
 public:
  static constexpr int kChapters = 20, kPerChapter = 20, kLevels = kChapters * kPerChapter;
  static const std::vector<Chapter>& chapters();
  static const Chapter& chapterOf(int level);
  // The chapter a level file belongs to: the one its generated title names ("Bounce pads 4"), or
  // else the one its number falls in. Levels keep their chapter when the set is renumbered.
  static const Chapter& chapterOf(int level, const std::string& title);
  // What level `level` should be. Deterministic. A level that came to nothing in `fruitless`
  // earlier tries asks for a ball fewer for every kFruitless of them (never below what its
  // chapter needs): a level with one ball less beats a hole in the game.
  static LevelSlot slot(int level, int fruitless = 0);
  static constexpr int kFruitless = 3;
  // The most a level's share of random drops that win may be at its place: what keeps a
  // chapter's median on the climb (1 when no limit: the first two chapters, teaching levels
  // and the rests of the saw-tooth).
  static double shareCeiling(const LevelSlot& slot);
  // The saw-tooth: wanted band at a position inside a chapter, before the chapter's own lift.
  static int sawTooth(int position);
};

}  // namespace glassfall::gen
