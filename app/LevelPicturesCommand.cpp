// glassfall level-pictures --out DIR [--set K ...] [--cache DIR] [--fingerprint FILE]
// Renders the level-select pictures: every set of ten levels becomes DIR/LevelSS/L<set>.png, a
// sheet of five by two level pictures (the level as the player first sees it, without the
// screen's buttons), with a quiet placeholder where a level of the set has not shipped yet.
//
// With --cache, every level's picture is kept there under a key made of its level file and of
// the --fingerprint file (the build passes the hashes of the code and art that draw a level), and
// is drawn again only when that key changes: editing one level re-renders one picture.
#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>

#include "app/Command.h"
#include "app/GameRunner.h"
#include "app/ScratchFolder.h"
#include "canvas/GameCanvasControl.h"
#include "core/GameFacts.h"
#include "core/LevelProgress.h"
#include "engine/core/Engine.h"
#include "engine/render/PictureFile.h"
#include "engine/render/RenderSystem.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "scenes/GameSession.h"
#include "scenes/LevelLoader.h"
#include "screens/home/LevelPictures.h"

namespace glassfall {

namespace {

namespace fs = std::filesystem;

constexpr int kSettleFrames = 40;  // the first ball has popped in and the wine has settled
// Goes into every cache key: raise it when the pictures change for a reason the fingerprint
// cannot see (the cell size, the settle time).
constexpr int kPictureVersion = 1;

struct PicturesArgs {
  std::string out;
  std::vector<int> sets;  // empty: every set with a level file
  std::string cache;      // empty: no cache, every level is drawn
  std::string fingerprint;
};

std::string readFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// FNV-1a: a change detector for the cache, not a guard against anyone.
uint64_t hashOf(const std::string& bytes, uint64_t h = 1469598103934665603ull) {
  for (unsigned char c : bytes) h = (h ^ c) * 1099511628211ull;
  return h;
}

std::string hex(uint64_t v) {
  char buf[17];
  std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(v));
  return buf;
}

void placeholder(SDL_Surface* sheet, const SDL_Rect& cell) {
  for (int y = 0; y < cell.h; ++y) {
    float t = float(y) / float(cell.h);
    Uint32 c = SDL_MapRGBA(sheet->format, Uint8(233 - 20 * t), Uint8(224 - 22 * t), Uint8(247 - 12 * t), 255);
    SDL_Rect row{cell.x, cell.y + y, cell.w, 1};
    SDL_FillRect(sheet, &row, c);
  }
}

// Written beside and renamed, so an interrupted build never leaves half a picture.
bool savePicture(SDL_Surface* picture, const fs::path& file) {
  fs::path part = file;
  part += ".part";
  std::string error;
  if (!gf::writePng(picture, part, &error)) {
    std::fprintf(stderr, "glassfall level-pictures: %s\n", error.c_str());
    return false;
  }
  std::error_code ec;
  fs::rename(part, file, ec);
  if (ec)
    std::fprintf(stderr, "glassfall level-pictures: cannot write %s: %s\n", file.string().c_str(),
                 ec.message().c_str());
  return !ec;
}

// Level pictures kept between builds: <cache>/level_NNN.png and the key it was drawn for.
class PictureCache {
 public:
  PictureCache(std::string folder, std::string fingerprint) : folder_(std::move(folder)), salt_(hashOf(fingerprint)) {
    if (!folder_.empty()) fs::create_directories(folder_);
  }
  std::string keyFor(int level) const {
    auto file = gf::Resources::find(LevelLoader::fileName(level));
    std::string text = file ? readFile(*file) : std::string();
    return hex(hashOf(text, salt_ ^ uint64_t(kPictureVersion)));
  }
  // The kept picture when it was drawn for `key`.
  gf::SurfacePtr find(int level, const std::string& key) const {
    if (folder_.empty() || readFile(keyFile(level)) != key) return nullptr;
    return gf::SurfacePtr(IMG_Load(pictureFile(level).string().c_str()));
  }
  void keep(int level, const std::string& key, SDL_Surface* picture) const {
    if (folder_.empty() || !savePicture(picture, pictureFile(level))) return;
    std::ofstream(keyFile(level), std::ios::binary | std::ios::trunc) << key;
  }

 private:
  fs::path pictureFile(int level) const { return fs::path(folder_) / (name(level) + ".png"); }
  fs::path keyFile(int level) const { return fs::path(folder_) / (name(level) + ".key"); }
  static std::string name(int level) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "level_%03d", level);
    return buf;
  }
  std::string folder_;
  uint64_t salt_;
};

int runPictures(const PicturesArgs& args, const CommonOptions& common) {
  const int perSet = LevelPictures::kColumns * LevelPictures::kRows;
  const int totalSets = kLevelCount / perSet;
  std::set<int> sets(args.sets.begin(), args.sets.end());
  for (int set : sets)
    if (set < 0 || set >= totalSets)
      throw BadInput("--set " + std::to_string(set) + ": the game has sets 0.." + std::to_string(totalSets - 1));
  if (sets.empty())  // every set with a level file
    for (int level = 1; level <= kLevelCount; ++level)
      if (LevelLoader::exists(level)) sets.insert((level - 1) / perSet);
  std::string fingerprint;
  if (!args.fingerprint.empty()) {
    if (!fs::exists(args.fingerprint)) throw BadInput("--fingerprint " + args.fingerprint + ": no such file");
    fingerprint = readFile(args.fingerprint);
  }
  PictureCache cache(args.cache, fingerprint);

  // The game boots only once a level needs drawing.
  std::unique_ptr<ScratchFolder> scratch;
  std::unique_ptr<GameSession> game;
  auto boot = [&] {
    scratch = std::make_unique<ScratchFolder>();
    CommonOptions options = common;
    options.dataDir = scratch->path().string();
    if (options.seed < 0) options.seed = 1;  // the same pictures every build
    SessionOptions session = sessionOptions(options, true);
    session.width = LevelPictures::kCellWidth;
    session.height = LevelPictures::kCellHeight;
    game = std::make_unique<GameSession>(session);
    game->bootToHome();
    // The world only: the canvas keeps running (it tells the theme a level is up) but draws nothing.
    if (GameCanvasControl::Instance)
      if (auto* canvas = GameCanvasControl::Instance->getComponent<gf::Canvas>()) canvas->setEnabled(false);
    if (!gf::RenderSystem::instance()) throw std::runtime_error("no renderer");
  };
  // The level as the player first sees it; null when it does not build.
  auto draw = [&](int level) -> gf::SurfacePtr {
    if (!game) boot();
    lastLevelLoadError().clear();
    game->engine().scenes().loadScene(level);
    game->engine().runFrames(kSettleFrames);
    gf::SurfacePtr shot = gf::RenderSystem::instance()->renderer().capture();
    if (!lastLevelLoadError().empty()) return nullptr;
    return shot;
  };

  const int w = LevelPictures::kCellWidth, h = LevelPictures::kCellHeight;
  fs::create_directories(fs::path(args.out) / "LevelSS");
  const bool progress = ::isatty(STDERR_FILENO) && sets.size() > 1;
  const auto started = std::chrono::steady_clock::now();
  int drawn = 0, kept = 0, bad = 0, done = 0;
  for (int set : sets) {
    gf::SurfacePtr sheet(SDL_CreateRGBSurfaceWithFormat(0, w * LevelPictures::kColumns, h * LevelPictures::kRows, 32,
                                                        SDL_PIXELFORMAT_RGBA32));
    if (!sheet) throw std::runtime_error(std::string("cannot make a picture: ") + SDL_GetError());
    for (int i = 0; i < perSet; ++i) {
      SDL_Rect cell{(i % LevelPictures::kColumns) * w, (i / LevelPictures::kColumns) * h, w, h};
      const int level = set * perSet + i + 1;
      if (!LevelLoader::exists(level)) {  // not shipped yet
        placeholder(sheet.get(), cell);
        continue;
      }
      const std::string key = cache.keyFor(level);
      gf::SurfacePtr picture = cache.find(level, key);
      if (picture) {
        ++kept;
      } else if ((picture = draw(level))) {
        ++drawn;
        cache.keep(level, key, picture.get());
      } else {
        ++bad;  // drawn as a placeholder, and tried again next time
        placeholder(sheet.get(), cell);
        continue;
      }
      SDL_SetSurfaceBlendMode(picture.get(), SDL_BLENDMODE_NONE);
      SDL_Rect from{0, 0, w, h};
      SDL_BlitScaled(picture.get(), &from, sheet.get(), &cell);
    }
    if (!savePicture(sheet.get(), fs::path(args.out) / LevelPictures::fileName(set))) return 1;
    if (progress) std::fprintf(stderr, "\rlevel pictures: set %d of %zu", ++done, sets.size());
  }
  if (progress) std::fprintf(stderr, "\n");
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::printf("Wrote %zu level-set picture%s to %s: %d level%s drawn, %d unchanged, in %.2f s.\n", sets.size(),
              sets.size() == 1 ? "" : "s", (fs::path(args.out) / "LevelSS").string().c_str(), drawn,
              drawn == 1 ? "" : "s", kept, seconds);
  // A level that does not build is drawn as a placeholder; `glassfall levels check` names its fault.
  if (bad)
    std::fprintf(stderr, "glassfall level-pictures: warning: %d level%s could not be built\n", bad,
                 bad == 1 ? "" : "s");
  return 0;
}

}  // namespace

GLASSFALL_COMMAND("level-pictures", "Render the level-select picture of every set of ten levels",
                  [](CLI::App& sub, CommonOptions& common) -> std::function<int()> {
                    auto args = std::make_shared<PicturesArgs>();
                    sub.add_option("--out", args->out, "Folder that receives LevelSS/L<set>.png")->required();
                    sub.add_option("--set", args->sets, "Only this set of ten levels (0 is levels 1-10); may repeat");
                    sub.add_option("--cache", args->cache, "Folder that keeps every level's picture between runs");
                    sub.add_option("--fingerprint", args->fingerprint,
                                   "File whose text joins every cache key (what else a picture depends on)");
                    return [args, &common] { return runPictures(*args, common); };
                  });

}  // namespace glassfall
