// atlaspack: packs the rendered sprite PNGs into atlas pages and writes atlas.json.
//
//   atlaspack --list sprites.tsv --out <dir> [--page-size 2048] [--padding 2] [--own-page PREFIX ...]
//
// A sprite whose name starts with an --own-page prefix (a theme's background) gets a page of its
// own, listed under "onDemand" in atlas.json: the game loads such a page only when it first draws
// that sprite, so five themes nobody chose cost no memory.
// Each line of the list is: name <TAB> png path <TAB> ppu <TAB> pivot x <TAB> pivot y.
// Every sprite is surrounded by `padding` pixels copied from its own edge, so bilinear sampling of a
// scaled or rotated sprite never pulls in a neighbour's pixels.
#define SDL_MAIN_HANDLED
#include <SDL.h>
#include <SDL_image.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>

#include <sstream>
#include <string>
#include <vector>
#include "engine/render/PictureFile.h"

#include "MaxRectsPacker.h"

namespace fs = std::filesystem;
using atlaspack::MaxRectsPacker;
using atlaspack::Rect;

namespace {

struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

struct Sprite {
  std::string name;
  fs::path file;
  double ppu = 200;
  double pivotX = 0.5, pivotY = 0.5;
  Surface image;
  int page = -1;
  Rect rect;  // content rectangle on its page, padding excluded
};

std::vector<Sprite> readList(const fs::path& listFile) {
  std::ifstream in(listFile);
  if (!in) throw std::runtime_error("cannot open " + listFile.string());
  std::vector<Sprite> sprites;
  std::string line;
  int lineNo = 0;
  while (std::getline(in, line)) {
    ++lineNo;
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> cols;
    std::stringstream ss(line);
    std::string col;
    while (std::getline(ss, col, '\t')) cols.push_back(col);
    if (cols.size() != 5)
      throw std::runtime_error(listFile.string() + ":" + std::to_string(lineNo) + ": expected 5 columns");
    Sprite s;
    s.name = cols[0];
    s.file = cols[1];
    s.ppu = std::stod(cols[2]);
    s.pivotX = std::stod(cols[3]);
    s.pivotY = std::stod(cols[4]);
    sprites.push_back(std::move(s));
  }
  return sprites;
}

Surface loadRgba(const fs::path& file) {
  Surface raw(IMG_Load(file.string().c_str()));
  if (!raw) throw std::runtime_error("cannot read " + file.string() + ": " + IMG_GetError());
  Surface rgba(SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_RGBA32, 0));
  if (!rgba) throw std::runtime_error("cannot convert " + file.string() + ": " + SDL_GetError());
  return rgba;
}

Uint32* row(SDL_Surface* s, int y) {
  return reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + static_cast<ptrdiff_t>(y) * s->pitch);
}

// Copies the sprite to (x, y) and repeats its outermost pixels `pad` times on every side.
void blitExtruded(SDL_Surface* src, SDL_Surface* page, int x, int y, int pad) {
  const int w = src->w, h = src->h;
  for (int dy = -pad; dy < h + pad; ++dy) {
    const Uint32* s = row(src, std::clamp(dy, 0, h - 1));
    Uint32* d = row(page, y + dy);
    for (int dx = -pad; dx < w + pad; ++dx) d[x + dx] = s[std::clamp(dx, 0, w - 1)];
  }
}

nlohmann::json number(double v) {
  if (std::abs(v - std::round(v)) < 1e-9) return static_cast<long long>(std::llround(v));
  return v;
}

int run(const fs::path& listFile, const fs::path& outDir, int pageSize, int pad,
        const std::vector<std::string>& ownPage) {
  std::vector<Sprite> sprites = readList(listFile);
  for (Sprite& s : sprites) s.image = loadRgba(s.file);

  // Big first, name as tie-break: the same inputs always give the same atlas.
  std::vector<Sprite*> order;
  for (Sprite& s : sprites) order.push_back(&s);
  std::sort(order.begin(), order.end(), [](const Sprite* a, const Sprite* b) {
    int am = std::max(a->image->w, a->image->h), bm = std::max(b->image->w, b->image->h);
    if (am != bm) return am > bm;
    int aa = a->image->w * a->image->h, ba = b->image->w * b->image->h;
    if (aa != ba) return aa > ba;
    return a->name < b->name;
  });

  struct Page {
    MaxRectsPacker packer;
    bool single = false;  // a sprite too big for a normal page, alone on a page of its own size
    int w = 0, h = 0;
  };
  std::vector<Page> pages;
  for (Sprite* s : order) {
    const int cw = s->image->w + 2 * pad, ch = s->image->h + 2 * pad;
    Rect cell;
    const bool alone =
        std::any_of(ownPage.begin(), ownPage.end(), [&](const std::string& p) { return s->name.starts_with(p); });
    if (alone || cw > pageSize || ch > pageSize) {
      pages.push_back({MaxRectsPacker(cw, ch), true});
      pages.back().packer.insert(cw, ch, cell);
      s->page = static_cast<int>(pages.size()) - 1;
    } else {
      for (size_t p = 0; p < pages.size() && s->page < 0; ++p)
        if (!pages[p].single && pages[p].packer.insert(cw, ch, cell)) s->page = static_cast<int>(p);
      if (s->page < 0) {
        pages.push_back({MaxRectsPacker(pageSize, pageSize)});
        pages.back().packer.insert(cw, ch, cell);
        s->page = static_cast<int>(pages.size()) - 1;
      }
    }
    s->rect = {cell.x + pad, cell.y + pad, s->image->w, s->image->h};
  }

  fs::create_directories(outDir);
  nlohmann::json atlas;
  atlas["pages"] = nlohmann::json::array();
  atlas["onDemand"] = nlohmann::json::array();
  for (const Sprite& s : sprites)
    if (std::any_of(ownPage.begin(), ownPage.end(), [&](const std::string& p) { return s.name.starts_with(p); }))
      atlas["onDemand"].push_back(s.page);
  for (size_t p = 0; p < pages.size(); ++p) {
    // Pages shrink to what they hold (rounded up to 4 px), so the last page costs no empty memory.
    const int w = (pages[p].packer.usedWidth() + 3) / 4 * 4;
    const int h = (pages[p].packer.usedHeight() + 3) / 4 * 4;
    Surface page(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
    if (!page) throw std::runtime_error(std::string("cannot create page: ") + SDL_GetError());
    SDL_FillRect(page.get(), nullptr, 0);
    for (const Sprite& s : sprites)
      if (s.page == static_cast<int>(p)) blitExtruded(s.image.get(), page.get(), s.rect.x, s.rect.y, pad);
    // QOI: several times faster to decode than PNG, and the game decodes every page at start-up.
    const std::string fileName = "atlas_" + std::to_string(p) + ".qoi";
    std::string why;
    if (!gf::writeQoi(page.get(), outDir / fileName, &why)) throw std::runtime_error("cannot write " + why);
    atlas["pages"].push_back(fileName);
  }
  // Pages left over from a bigger earlier atlas would only confuse a reader of the folder.
  for (const char* ext : {".png", ".qoi"})
    for (size_t p = ext == std::string(".png") ? 0 : pages.size();; ++p) {
      fs::path stale = outDir / ("atlas_" + std::to_string(p) + ext);
      if (!fs::exists(stale)) break;
      fs::remove(stale);
    }

  nlohmann::json& out = atlas["sprites"] = nlohmann::json::object();
  for (const Sprite& s : sprites) {
    out[s.name] = {{"page", s.page},
                   {"x", s.rect.x},
                   {"y", s.rect.y},
                   {"w", s.rect.w},
                   {"h", s.rect.h},
                   {"ppu", number(s.ppu)},
                   {"pivot", {number(s.pivotX), number(s.pivotY)}}};
  }
  // The JSON goes last and through a rename: a reader never sees it point at pages not yet written.
  const fs::path tmp = outDir / "atlas.json.tmp";
  {
    std::ofstream o(tmp);
    o << atlas.dump(1) << '\n';
    if (!o) throw std::runtime_error("cannot write " + tmp.string());
  }
  fs::rename(tmp, outDir / "atlas.json");
  std::cout << "atlaspack: " << sprites.size() << " sprites on " << pages.size() << " page(s)\n";
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Packs sprite PNGs into atlas pages"};
  fs::path listFile, outDir;
  int pageSize = 2048, pad = 2;
  std::vector<std::string> ownPage;
  app.add_option("--list", listFile, "sprite list (name, png, ppu, pivot x, pivot y; tab separated)")->required();
  app.add_option("--out", outDir, "output folder for atlas_<n>.png and atlas.json")->required();
  app.add_option("--page-size", pageSize, "page width and height in pixels")->check(CLI::Range(64, 16384));
  app.add_option("--padding", pad, "extruded border around each sprite")->check(CLI::Range(0, 64));
  app.add_option("--own-page", ownPage, "sprites whose name starts so get a page each, loaded on demand");
  CLI11_PARSE(app, argc, argv);

  if (IMG_Init(IMG_INIT_PNG) == 0) {
    std::cerr << "atlaspack: " << IMG_GetError() << '\n';
    return 1;
  }
  int rc = 1;
  try {
    rc = run(listFile, outDir, pageSize, pad, ownPage);
  } catch (const std::exception& e) {
    std::cerr << "atlaspack: " << e.what() << '\n';
  }
  IMG_Quit();
  return rc;
}
