#include "generator/ChapterPlan.h"

#include <algorithm>
#include <array>

namespace glassfall::gen {

const std::vector<Chapter>& ChapterPlan::chapters() {
  auto make = [](int n, std::string title, std::vector<std::string> features, std::vector<std::string> extras) {
    Chapter c;
    c.number = n;
    c.title = std::move(title);
    c.features = std::move(features);
    c.extras = std::move(extras);
    return c;
  };
  static const std::vector<Chapter> list = [&] {
    std::vector<Chapter> v;
    v.push_back(make(1, "Ramps and ledges", {"Ramp"}, {"Ledge"}));
    // Crates the ball glances off or pushes, and towers of crates with a glass on top.
    v.push_back(make(2, "Crates", {"Tower", "Crate"}, {"Ramp", "Ledge"}));
    Chapter pads = make(3, "Bounce pads", {"Pad"}, {"Ramp", "Ledge"});
    pads.chains = {"PadTower"};
    pads.followUps = {"Again"};
    v.push_back(pads);
    Chapter faces = make(4, "Faces", {"Ramp"}, {"Crate", "Ledge"});
    faces.chains = {"Tower", "Domino"};
    faces.followUps = {"Again"};
    faces.faceGlasses = true;
    faces.gated = false;  // the faces are a look: nothing to take away
    v.push_back(faces);
    Chapter sliders = make(5, "Sliding planks", {"Slider"}, {"Ramp", "Ledge"});
    sliders.chains = {"SliderPush"};
    sliders.followUps = {"SliderAgain", "Again"};
    v.push_back(sliders);
    Chapter sizes = make(6, "Big and small balls", {"Ramp"}, {"Crate", "Pad", "Ledge"});
    sizes.ballSizeMin = 0.7f;
    sizes.ballSizeMax = 1.4f;
    sizes.gated = false;
    v.push_back(sizes);
    v.push_back(make(7, "Moving platforms", {"Mover"}, {"Ramp", "Ledge"}));
    // Stars the ball takes, and stars a crate the ball pushes takes.
    Chapter stars = make(8, "Stars", {"Star", "StarCrate"}, {"Ramp", "Pad", "Ledge"});
    stars.gated = false;  // a star is a prize on the way: the level is won without it
    v.push_back(stars);
    v.push_back(make(9, "Spinning platforms", {"Spinner"}, {"Ramp", "Ledge"}));
    Chapter heavy = make(10, "Heavy balls", {"Crate"}, {"Ramp", "Ledge", "Slider"});
    heavy.ballMass = 5;
    heavy.gated = false;
    v.push_back(heavy);
    v.push_back(make(11, "Portals", {"Portal"}, {"Ramp", "Ledge"}));
    v.push_back(make(12, "Pendulums", {"Pendulum"}, {"Ramp", "Ledge"}));
    v.push_back(make(13, "Ropes and knives", {"Rope"}, {"Ramp", "Ledge"}));
    v.push_back(make(14, "Step rotators", {"Rotator"}, {"Ramp", "Ledge"}));
    v.push_back(make(15, "Driven planks", {"Driven"}, {"Ramp", "Ledge"}));
    v.push_back(make(16, "Pads and portals", {"Pad", "Portal"}, {"Ramp", "Ledge"}));
    v.push_back(make(17, "Ropes and pendulums", {"Rope", "Pendulum"}, {"Ramp", "Crate"}));
    v.push_back(make(18, "Movers and rotators", {"Mover", "Rotator"}, {"Ramp", "Spinner"}));
    v.push_back(make(19, "Stars through portals", {"Star", "Portal", "Pad"}, {"Ramp", "Slider"}));
    v.push_back(make(20, "Everything", {"Pad", "Mover", "Portal", "Spinner", "Crate", "Pendulum"},
                     {"Ramp", "Rotator", "Slider", "Ledge"}));
    return v;
  }();
  return list;
}

const Chapter& ChapterPlan::chapterOf(int level) {
  int c = std::clamp((level - 1) / kPerChapter, 0, kChapters - 1);
  return chapters()[size_t(c)];
}

const Chapter& ChapterPlan::chapterOf(int level, const std::string& title) {
  for (const Chapter& c : chapters()) {
    const std::string& t = c.title;
    if (title.size() > t.size() + 1 && title.compare(0, t.size(), t) == 0 && title[t.size()] == ' ' &&
        title.find_first_not_of("0123456789", t.size() + 1) == std::string::npos)
      return c;
  }
  return chapterOf(level);
}

int ChapterPlan::sawTooth(int position) {
  // Teach, then climb; a rest after every peak.
  static constexpr std::array<int, kPerChapter> tooth = {0, 0, 1, 1, 2, 3, 1, 2, 3, 4, 2, 2, 3, 4, 2, 3, 4, 4, 2, 4};
  return tooth[size_t(std::clamp(position, 0, kPerChapter - 1))];
}

double ChapterPlan::shareCeiling(const LevelSlot& slot) {
  // The median a chapter climbs to: the first two teach and stay open.
  static constexpr std::array<double, kChapters> median = {1,    1,    0.22, 0.17, 0.12, 0.11, 0.10, 0.10, 0.09, 0.08,
                                                           0.08, 0.08, 0.08, 0.08, 0.07, 0.07, 0.06, 0.06, 0.06, 0.05};
  const double m = median[size_t(std::clamp(slot.chapter, 1, kChapters) - 1)];
  // Teaching levels and rests are left as open as they come, to be read; from band 2 on (14
  // places of 20) a level is at most the median, which keeps the chapter's median there.
  if (m >= 1 || slot.teaching || sawTooth(slot.position) < 2) return 1;
  return m;
}

LevelSlot ChapterPlan::slot(int level, int fruitless) {
  LevelSlot s;
  s.level = level;
  s.chapter = chapterOf(level).number;
  s.position = (level - 1) % kPerChapter;
  s.teaching = s.position < 3;
  // Later chapters start a little higher, so the whole game climbs as its chapters do.
  s.band = std::min(4, sawTooth(s.position) + (s.chapter >= 12 && s.position >= 3 ? 1 : 0));
  const Chapter& c = chapterOf(level);
  // A chapter that pairs pieces teaches the pairing with a ball for each; after that a level uses
  // them one or more at a time, as many as its balls. One of prizes on the way (the stars) is won
  // without them and takes one piece at a time.
  const bool together = int(c.features.size()) > 1 && c.gated;
  const int minBalls = together && s.teaching ? 2 : 1;
  // Harder levels need more balls, but not always: narrow drops and decoys make them hard too.
  s.balls = s.band <= 1 ? 1 : s.band <= 3 ? 1 + level % 2 : (s.chapter >= 6 && s.position >= 17 ? 3 : 2);
  if (s.teaching) s.balls = together ? 2 : 1;
  s.balls = std::max(minBalls, s.balls - fruitless / kFruitless);
  // From the third chapter on, most levels give a ball or two to spare (one and two stars).
  unsigned h = unsigned(level) * 2654435761u;
  if (s.chapter >= 3)
    s.spare = (h >> 7) % 10 < 7 ? 1 + int((h >> 13) % 2) : 0;
  else
    s.spare = s.position >= 10 && (h >> 7) % 2 ? 1 : 0;
  s.spare = std::min(s.spare, 5 - s.balls);
  return s;
}

}  // namespace glassfall::gen
