/*
 * Turns a folder of level files into one row per planned level, then shows those rows as a
 * markdown table and as a bar chart. The rows are read first, and both the table and the chart are
 * made from them without opening a level file again. The finished table text is then put into a
 * README, where two marker lines bound the part that a later run replaces. Levels that are not
 * made yet keep a row: the table leaves them out and the chart shades their place grey.
 */
#include "generator/LevelTable.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "engine/storage/AtomicFileWriter.h"
#include "engine/ui/Text.h"
#include "generator/ChapterPlan.h"
#include "generator/GenerationRun.h"
#include "generator/LevelArchive.h"
#include "generator/LevelDraft.h"
#include "generator/PictureBoard.h"

namespace glassfall::gen {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {
// Both markers are found again by their exact text. Change either one and a README written earlier
// no longer matches, so the next run appends a second table and leaves the old one standing.
constexpr const char* kBegin = "<!-- level table: written by glassfall generate --table -->";
constexpr const char* kEnd = "<!-- end of level table -->";

std::string fixed(double v, int digits) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.*f", digits, v);
  return buf;
}
}  // namespace

// The result holds every level from 1 to kLevels in order, made or not; drawCurve relies on this
// when it takes a band's width from a count of rows.
std::vector<LevelRow> LevelTable::read(const fs::path& dir) {
  std::vector<LevelRow> rows;
  for (int level = 1; level <= ChapterPlan::kLevels; ++level) {
    LevelRow r;
    r.level = level;
    const Chapter& ch = ChapterPlan::chapterOf(level);
    r.chapter = ch.number;
    r.chapterTitle = ch.title;
    std::ifstream in(GenerationRun::levelPath(dir, level));
    if (in) {
      // With exceptions switched off, broken JSON comes back as a discarded value: the row then
      // keeps `present` false, just as if there were no file.
      json file = json::parse(in, nullptr, false);
      if (!file.is_discarded()) {
        r.present = true;
        r.title = file.value("title", "");
        // The chapter found by number alone was a fallback for levels without a readable file;
        // here the title takes part in the lookup and the result replaces it.
        const Chapter& own = ChapterPlan::chapterOf(level, r.title);
        r.chapter = own.number;
        r.chapterTitle = own.title;
        const json& lc = file.value("levelControl", json::object());
        r.numberOfBall = lc.value("numberOfBall", 0);
        r.ballRequired = lc.value("ballRequired", 0);
        // A set, so three ramps give one "Ramp", and the kinds come out in alphabetical order.
        std::set<std::string> kinds;
        for (const auto& o : file.value("objects", json::array())) {
          std::string kind = kindOfName(o.value("name", ""));
          // One test with two ways to match: an object that has both the name and the prefab still
          // counts as one glass.
          if (kind == "Glass" || o.value("prefab", "") == "WineGlass") ++r.glasses;
          if (isPieceKind(kind)) kinds.insert(kind);
        }
        r.kinds.assign(kinds.begin(), kinds.end());
        if (file.contains("rating")) {
          const json& rating = file["rating"];
          r.rated = true;
          for (const auto& w : rating.value("windows", json::array())) r.windows.push_back(w.get<float>());
          // LevelGenerator::levelFile writes this field with each rating, so a rating without it
          // was made under another release rule.
          r.humanRule = rating.contains("releaseDelays");
          // A drop without a time window is stored as null and skipped here, so an entry's
          // position in the row does not tell which drop it belongs to.
          for (const auto& t : rating.value("timeWindows", json::array()))
            if (t.is_array() && t.size() == 2)
              r.timeWindows.push_back(fixed(t[0].get<double>(), 2) + "-" + fixed(t[1].get<double>(), 2) + " s");
          r.winShare = rating.value("winShare", 0.0);
          // The file holds no difficulty, so it is worked out again from the rating. Just these
          // three fields are filled in; anything else difficultyOf might come to read would be at
          // its default here.
          Rating rt;
          rt.minBalls = rating.value("minBalls", r.ballRequired);
          rt.windows = r.windows;
          rt.winShare = r.winShare;
          r.difficulty = difficultyOf(rt, r.glasses);
        }
      }
    }
    rows.push_back(r);
  }
  return rows;
}

std::string LevelTable::markdown(const std::vector<LevelRow>& rows, const std::string& chapters) {
  std::ostringstream out;
  int present = 0;
  for (const auto& r : rows) present += r.present;
  out << kBegin << "\n\n";
  out << present << " of " << rows.size() << " levels are made. Difficulty (0 gentle to 5 hard) comes from the rating: "
      << "how rarely random drops win, how narrow the windows are, and how many balls and glasses the level has. "
      << "The picture `difficulty.png` shows it level by level, chapters shaded.\n\n";
  out << "![Difficulty of every level](difficulty.png)\n\n";
  if (!chapters.empty()) {
    out << "By chapter (twenty levels as the player meets them); a level is won through a chain when its recorded solution "
        << "breaks a glass that no ball touched; a later ball uses the earlier when the solution's later drops, played "
        << "alone, leave standing a glass they break after the earlier ones; a level uses the whole screen when its pieces "
        << "reach both above y = 0.5 and below y = -1; a losing random try ended on a decoy when the last piece its balls "
        << "touched is one the solution never uses:\n\n"
        << chapters
        << "\nContact sheets of the chapters (each level as first seen, with the way its solution's balls go):";
    // Sheets go by level number, not by the row's own chapter, which the title may have changed.
    // With twenty levels to a chapter, level 20 gives 19 / 20 + 1 = 1 and level 21 gives 2.
    std::set<int> shown;
    for (const auto& r : rows)
      if (r.present) shown.insert((r.level - 1) / ChapterPlan::kPerChapter + 1);
    for (int c : shown) {
      char name[32];
      std::snprintf(name, sizeof name, "chapter_%02d.png", c);
      out << " [" << c << "](sheets/" << name << ")";
    }
    out << ".\n\n";
  }
  out << "A timing level's drops are let go at a moment (`x@t`): its time windows are the waits after the ball is "
      << "ready that win. \"let go\" says which rule the rating was proven by: 0.3-3 s after the ball is ready, or at "
      << "once (an older rating, to be proven again).\n\n";
  out << "| level | chapter | new in the chapter | title | balls | `ballRequired` | windows | timing | time windows | let go "
         "| `winShare` | difficulty |\n";
  out << "|---|---|---|---|---|---|---|---|---|---|---|---|\n";
  for (const auto& r : rows) {
    if (!r.present) continue;
    std::string windows;
    for (float w : r.windows) windows += (windows.empty() ? "" : ", ") + fixed(w, 2);
    std::string timeWindows;
    for (const std::string& t : r.timeWindows) timeWindows += (timeWindows.empty() ? "" : ", ") + t;
    // The cells must stay in step with the twelve columns of the header above. An unrated level
    // gets "-" in the cells that come from its rating, save the two timing ones, which stay blank.
    out << "| " << r.level << " | " << r.chapter << " | " << r.chapterTitle << " | " << r.title << " | "
        << r.numberOfBall << " | " << r.ballRequired << " | " << (r.rated ? windows : "-") << " | "
        << (r.timeWindows.empty() ? "" : "timing") << " | " << timeWindows << " | "
        << (!r.rated      ? "-"
            : r.humanRule ? "0.3-3 s"
                          : "at once")
        << " | " << (r.rated ? fixed(r.winShare, 3) : "-") << " | " << (r.rated ? fixed(r.difficulty, 1) : "-")
        << " |\n";
  }
  out << "\n" << kEnd << "\n";
  return out.str();
}

void LevelTable::writeInto(const fs::path& readme, const std::string& table) {
  std::string text;
  {
    // The inner block closes the README before it is replaced below.
    std::ifstream in(readme);
    std::stringstream s;
    s << in.rdbuf();
    text = s.str();
  }
  size_t a = text.find(kBegin), b = text.find(kEnd);
  // Both markers must be there and in the right order; otherwise the table goes at the end of the
  // text.
  if (a != std::string::npos && b != std::string::npos && b > a) {
    size_t end = b + std::string(kEnd).size();
    // The table ends in a newline of its own, so the old one is taken out too; otherwise each run
    // would add a blank line.
    if (end < text.size() && text[end] == '\n') ++end;
    text.replace(a, end - a, table);
  } else {
    // This heading stands outside the markers, so later runs replace the table beneath it and
    // leave the heading alone.
    text += "\n## All levels\n\n" + table;
  }
  // Replaced whole or not at all: a full disk leaves the old README, and says so.
  gf::AtomicFileWriter::write(readme, text);
}

void LevelTable::drawCurve(const std::vector<LevelRow>& rows, const fs::path& png) {
  constexpr int W = 1600, H = 600;
  constexpr float left = 70, right = 20, top = 70, bottom = 80;
  // The plot is 1510 by 450 units, with y counted upward from the bottom edge.
  const float plotW = W - left - right, plotH = H - top - bottom;
  using gf::Color;
  PictureBoard board(W, H);
  auto box = [&](const std::string& name, float x, float y, float w, float h, Color c) {
    board.box(name, x, y, w, h, c);
  };
  auto label = [&](const std::string& text, float x, float y, float w, float size, Color c, gf::Text::Anchor align) {
    board.label(text, x, y, w, size, c, align);
  };
  const Color ink = Color::fromHex("#3b2d5c");
  box("Background", 0, 0, W, H, Color::fromHex("#fffaf2"));
  const float perLevel = plotW / float(ChapterPlan::kLevels);
  // A band for each run of levels of one chapter: a renumbered set has chapters of any length.
  // Levels not made yet share one grey band.
  auto bandOf = [](const LevelRow& r) { return r.present ? r.chapter : 0; };
  for (size_t first = 0; first < rows.size();) {
    // The first comparison is of a row with itself, so `end` moves on by at least one and the
    // outer loop cannot stall.
    size_t end = first;
    while (end < rows.size() && bandOf(rows[end]) == bandOf(rows[first])) ++end;
    const int c = bandOf(rows[first]);
    float x = left + float(rows[first].level - 1) * perLevel, w = float(end - first) * perLevel;
    // By the width test below, "not made yet" needs 13 * 12 + 4 = 160 units and a two-digit
    // chapter 30.
    const std::string name = c ? std::to_string(c) : "not made yet";
    box("Chapter", x, bottom, w, plotH,
        c == 0  ? Color::fromHex("#f1eff4")
        : c % 2 ? Color::fromHex("#f7f1ff")
                : Color::fromHex("#efe6fb"));
    // A label only where it fits: about 13 units a character at this size.
    if (w >= 13.0f * float(name.size()) + 4) label(name, x, bottom - 34, w, 22, ink, gf::Text::Anchor::MiddleCenter);
    first = end;
  }
  for (int band = 0; band <= 5; ++band) {
    // One line per whole step of difficulty, 450 / 5 = 90 units apart.
    float y = bottom + plotH * float(band) / 5.0f;
    box("Grid", left, y, plotW, 1, Color::fromHex("#d9cdee"));
    label(std::to_string(band), 8, y - 14, left - 18, 20, ink, gf::Text::Anchor::MiddleRight);
  }
  for (const auto& r : rows) {
    if (!r.present) continue;
    float x = left + float(r.level - 1) * perLevel;
    if (!r.rated) {
      box("Unrated", x, bottom, std::max(1.0f, perLevel - 1), 4, Color::fromHex("#b9b0c9"));
      continue;
    }
    // Difficulty 2.5 gives a bar 225 high; one near 0 still gets 3 units, so that a rated level
    // never vanishes.
    float h = std::max(3.0f, plotH * float(r.difficulty) / 5.0f);
    Color c = r.ballRequired >= 3   ? Color::fromHex("#f0546e")
              : r.ballRequired == 2 ? Color::fromHex("#f39a1e")
                                    : Color::fromHex("#8a63d2");
    // One unit is left free between neighbouring bars, unless that would make them thinner than
    // one unit.
    box("Level", x, bottom, std::max(1.0f, perLevel - 1), h, c);
  }
  label("Difficulty of every level, by chapter", left, H - 52, plotW, 30, ink, gf::Text::Anchor::MiddleLeft);
  label("balls required: 1 violet, 2 orange, 3 red", left, H - 52, plotW, 22, ink, gf::Text::Anchor::MiddleRight);
  label("chapter", left, 8, plotW, 22, ink, gf::Text::Anchor::MiddleCenter);
  board.save(png);
}

}  // namespace glassfall::gen
