// glassfall level-pictures --out DIR
// Renders the level-select pictures: every set of ten levels becomes DIR/LevelSS/L<set>.png, a
// sheet of five by two level pictures (the level as the player first sees it, without the
// screen's buttons), with a quiet placeholder where a level of the set has not shipped yet. The
// build runs it after the game itself is built, so the pictures always match the level files.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <filesystem>
#include <memory>

#include "app/Command.h"
#include "app/GameRunner.h"
#include "app/ScratchFolder.h"
#include "canvas/GameCanvasControl.h"
#include "engine/core/Engine.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "scenes/GameSession.h"
#include "scenes/LevelLoader.h"
#include "screens/home/LevelPictures.h"

namespace glassfall {

namespace {

constexpr int kSettleFrames = 40;  // the first ball has popped in and the wine has settled

void placeholder(SDL_Surface* sheet, const SDL_Rect& cell) {
  for (int y = 0; y < cell.h; ++y) {
    float t = float(y) / float(cell.h);
    Uint32 c = SDL_MapRGBA(sheet->format, Uint8(233 - 20 * t), Uint8(224 - 22 * t), Uint8(247 - 12 * t), 255);
    SDL_Rect row{cell.x, cell.y + y, cell.w, 1};
    SDL_FillRect(sheet, &row, c);
  }
}

bool savePicture(SDL_Surface* sheet, const std::filesystem::path& file) {
  // Written beside and renamed, so an interrupted build never leaves half a picture.
  std::filesystem::path part = file;
  part += ".part";
  if (IMG_SavePNG(sheet, part.string().c_str()) != 0) {
    std::fprintf(stderr, "glassfall level-pictures: cannot write %s: %s\n", part.string().c_str(), IMG_GetError());
    return false;
  }
  std::error_code ec;
  std::filesystem::rename(part, file, ec);
  if (ec) std::fprintf(stderr, "glassfall level-pictures: cannot write %s: %s\n", file.string().c_str(), ec.message().c_str());
  return !ec;
}

int runPictures(const std::string& out, const CommonOptions& common) {
  ScratchFolder scratch;
  CommonOptions options = common;
  options.dataDir = scratch.path().string();
  if (options.seed < 0) options.seed = 1;  // the same pictures every build
  SessionOptions session = sessionOptions(options, true);
  session.width = LevelPictures::kCellWidth;
  session.height = LevelPictures::kCellHeight;
  GameSession game(session);
  game.bootToHome();
  // The world only: the canvas keeps running (it tells the theme a level is up) but draws nothing.
  if (GameCanvasControl::Instance)
    if (auto* canvas = GameCanvasControl::Instance->getComponent<gf::Canvas>()) canvas->setEnabled(false);

  auto* render = gf::RenderSystem::instance();
  if (!render) throw std::runtime_error("no renderer");
  const int levels = LevelLoader::levelCount();
  const int perSet = LevelPictures::kColumns * LevelPictures::kRows;
  const int w = LevelPictures::kCellWidth, h = LevelPictures::kCellHeight;
  std::filesystem::path folder = std::filesystem::path(out) / "LevelSS";
  std::filesystem::create_directories(folder);
  int written = 0, bad = 0;
  for (int set = 0; set * perSet < levels; ++set) {
    gf::SurfacePtr sheet(SDL_CreateRGBSurfaceWithFormat(0, w * LevelPictures::kColumns, h * LevelPictures::kRows, 32,
                                                        SDL_PIXELFORMAT_RGBA32));
    if (!sheet) throw std::runtime_error(std::string("cannot make a picture: ") + SDL_GetError());
    for (int i = 0; i < perSet; ++i) {
      SDL_Rect cell{(i % LevelPictures::kColumns) * w, (i / LevelPictures::kColumns) * h, w, h};
      int level = set * perSet + i + 1;
      if (level > levels) {
        placeholder(sheet.get(), cell);
        continue;
      }
      lastLevelLoadError().clear();
      game.engine().scenes().loadScene(level);
      game.engine().runFrames(kSettleFrames);
      gf::SurfacePtr shot = render->renderer().capture();
      if (!lastLevelLoadError().empty() || !shot) {
        ++bad;
        placeholder(sheet.get(), cell);
        continue;
      }
      SDL_SetSurfaceBlendMode(shot.get(), SDL_BLENDMODE_NONE);
      SDL_BlitSurface(shot.get(), nullptr, sheet.get(), &cell);
    }
    if (!savePicture(sheet.get(), std::filesystem::path(out) / LevelPictures::fileName(set))) return 1;
    ++written;
  }
  std::printf("Wrote %d level-set picture%s to %s.\n", written, written == 1 ? "" : "s", folder.string().c_str());
  // A level that does not build is drawn as a placeholder; `glassfall levels check` names its fault.
  if (bad) std::fprintf(stderr, "glassfall level-pictures: warning: %d level%s could not be built\n", bad, bad == 1 ? "" : "s");
  return 0;
}

}  // namespace

GLASSFALL_COMMAND("level-pictures", "Render the level-select picture of every set of ten levels",
                  [](CLI::App& sub, CommonOptions& common) -> std::function<int()> {
                    auto out = std::make_shared<std::string>();
                    sub.add_option("--out", *out, "Folder that receives LevelSS/L<set>.png")->required();
                    return [out, &common] { return runPictures(*out, common); };
                  });

}  // namespace glassfall
