#include "generator/ContactSheet.h"

#include <stdlib.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>

#include "canvas/GameCanvasControl.h"
#include "core/PrefKeys.h"
#include "engine/core/Engine.h"
#include "engine/render/PictureFile.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "generator/ChapterPlan.h"
#include "generator/GenerationRun.h"
#include "generator/PictureBoard.h"
#include "scenes/GameSession.h"
#include "scenes/LevelLoader.h"

namespace glassfall::gen {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

constexpr int kCellW = 270, kCellH = 480;  // 9:16, as the game's screen
constexpr int kColumns = 5, kRows = 4;
constexpr int kCaption = 62, kGap = 12, kTitle = 74;
constexpr float kPixelsPerUnit = kCellH / 10.0f;  // the camera shows 10 units in height
constexpr int kSettleFrames = 40;                 // the wine has settled, as in the level pictures

std::string& levelText() {
  static std::string text;
  return text;
}

std::string fixed(double v, int digits) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.*f", digits, v);
  return buf;
}

// Every level of `levels` as the player first sees it, drawn in a game of its own.
std::map<int, gf::SurfacePtr> drawLevels(const fs::path& dir, const std::vector<int>& levels, bool progress) {
  std::string folder = (fs::temp_directory_path() / "glassfall-sheet-XXXXXX").string();
  if (!::mkdtemp(folder.data())) throw std::runtime_error("cannot make a scratch folder in " + folder);
  std::map<int, gf::SurfacePtr> pictures;
  {
    SessionOptions options;
    options.dataDir = folder;
    options.seed = 1;
    options.headless = true;
    options.width = kCellW;
    options.height = kCellH;
    options.sizeAsked = true;
    GameSession game(options);
    game.engine().scenes().setProvider(
        1, ChapterPlan::kLevels, [](int level) { LevelLoader::build(levelText(), "level " + std::to_string(level)); });
    game.bootToHome();
    // The world only: the canvas keeps running but draws nothing.
    if (GameCanvasControl::Instance)
      if (auto* canvas = GameCanvasControl::Instance->getComponent<gf::Canvas>()) canvas->setEnabled(false);
    size_t done = 0;
    for (int level : levels) {
      std::ifstream in(GenerationRun::levelPath(dir, level));
      std::stringstream text;
      text << in.rdbuf();
      levelText() = text.str();
      Keys::CurrentLevel.set(level);
      lastLevelLoadError().clear();
      game.engine().scenes().loadScene(level);
      game.engine().runFrames(kSettleFrames);
      if (lastLevelLoadError().empty()) pictures[level] = gf::RenderSystem::instance()->renderer().capture();
      if (progress && ::isatty(STDERR_FILENO))
        std::fprintf(stderr, "\rcontact sheets: level %zu of %zu", ++done, levels.size());
    }
    if (progress && ::isatty(STDERR_FILENO)) std::fprintf(stderr, "\n");
  }
  std::error_code ignored;
  fs::remove_all(folder, ignored);
  return pictures;
}

void drawSheet(int chapter, const std::vector<const LevelMeasure*>& measures, std::map<int, gf::SurfacePtr>& pictures,
               const fs::path& png) {
  constexpr int W = kGap + kColumns * (kCellW + kGap), H = kTitle + kRows * (kCellH + kCaption + kGap);
  using gf::Color;
  PictureBoard board(W, H);
  // Laid out from the top-left, as a reader reads the sheet.
  auto box = [&](const std::string& name, float x, float y, float w, float h, Color c) {
    board.box(name, x, float(H) - y - h, w, h, c);
  };
  auto label = [&](const std::string& text, float x, float y, float w, float size, Color c, gf::Text::Anchor align) {
    board.label(text, x, float(H) - y - size * 1.4f, w, size, c, align);
  };
  const Color ink = Color::fromHex("#3b2d5c");
  box("Background", 0, 0, W, H, Color::fromHex("#fffaf2"));
  const int first = (chapter - 1) * ChapterPlan::kPerChapter + 1;
  label("Levels " + std::to_string(first) + "-" + std::to_string(first + ChapterPlan::kPerChapter - 1) +
            ": where each solution's balls go (first yellow, second orange, third red)",
        kGap, 18, W - 2 * kGap, 30, ink, gf::Text::Anchor::MiddleLeft);
  const Color ballColours[] = {Color::fromHex("#ffd23f"), Color::fromHex("#ff8c1a"), Color::fromHex("#e8384f")};
  for (const LevelMeasure* m : measures) {
    const int i = m->level - first;
    const float x0 = float(kGap + (i % kColumns) * (kCellW + kGap)),
                y0 = float(kTitle + (i / kColumns) * (kCellH + kCaption + kGap));
    auto pic = pictures.find(m->level);
    if (pic != pictures.end() && pic->second)
      board.picture("Level" + std::to_string(m->level), pic->second.get(), x0, float(H) - y0 - kCellH, kCellW, kCellH);
    else
      box("Missing", x0, y0, kCellW, kCellH, Color::fromHex("#e9e2f4"));
    // The solution's balls, dot by dot, over the picture.
    for (size_t b = 0; b < m->paths.size(); ++b)
      for (const auto& [wx, wy] : m->paths[b]) {
        const float sx = x0 + kCellW / 2.0f + wx * kPixelsPerUnit, sy = y0 + kCellH / 2.0f - wy * kPixelsPerUnit;
        if (sx < x0 + 2 || sx > x0 + kCellW - 2 || sy < y0 + 2 || sy > y0 + kCellH - 2) continue;
        box("Path", sx - 2.5f, sy - 2.5f, 5, 5, ballColours[std::min<size_t>(b, 2)]);
      }
    std::string line2 = "share " + fixed(m->winShare, 3) + ", balls " + std::to_string(m->ballRequired) + "/" +
                        std::to_string(m->numberOfBall) + ", " + std::to_string(m->glasses) +
                        (m->glasses == 1 ? " glass" : " glasses");
    std::string line3 = std::string(m->chain ? "chain" : "direct") + (m->laterUsesEarlier ? ", balls chained" : "") +
                        (m->randomTryWon ? ", random try wins" : "") + (m->wholeScreen ? "" : ", half screen");
    label(std::to_string(m->level) + "  " + m->title, x0, y0 + kCellH + 2, kCellW, 19, ink,
          gf::Text::Anchor::MiddleLeft);
    label(line2, x0, y0 + kCellH + 22, kCellW, 16, ink, gf::Text::Anchor::MiddleLeft);
    label(line3, x0, y0 + kCellH + 40, kCellW, 16, m->chain ? Color::fromHex("#2f8f4e") : ink,
          gf::Text::Anchor::MiddleLeft);
  }
  board.save(png);
}

}  // namespace

fs::path ContactSheet::fileFor(const fs::path& sheetsDir, int chapter) {
  char name[32];
  std::snprintf(name, sizeof name, "chapter_%02d.png", chapter);
  return sheetsDir / name;
}

void ContactSheet::drawAll(const fs::path& levelsDir, const std::vector<LevelMeasure>& measures,
                           const fs::path& sheetsDir, bool progress) {
  std::vector<int> levels;
  for (const auto& m : measures) levels.push_back(m.level);
  std::map<int, gf::SurfacePtr> pictures = drawLevels(levelsDir, levels, progress);
  fs::create_directories(sheetsDir);
  for (int c = 1; c <= ChapterPlan::kChapters; ++c) {
    std::vector<const LevelMeasure*> in;
    for (const auto& m : measures)
      if ((m.level - 1) / ChapterPlan::kPerChapter + 1 == c) in.push_back(&m);
    if (!in.empty()) drawSheet(c, in, pictures, fileFor(sheetsDir, c));
  }
}

}  // namespace glassfall::gen
