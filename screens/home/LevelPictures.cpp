#include "screens/home/LevelPictures.h"

#include <SDL_image.h>

#include "engine/render/RenderSystem.h"
#include "engine/resources/Resources.h"

namespace glassfall {

std::optional<gf::Sprite> LevelPictures::setPicture(int set) {
  if (set < 0) return std::nullopt;
  gf::RenderSystem* render = gf::RenderSystem::instance();
  if (!render) return std::nullopt;
  gf::SdlRenderer& renderer = render->renderer();
  const std::string name = resourceName(set);
  if (const gf::Sprite* known = renderer.sprite(name)) return *known;
  auto file = gf::Resources::find(fileName(set));
  if (!file) return std::nullopt;
  gf::SurfacePtr surface(IMG_Load(file->string().c_str()));
  if (!surface) return std::nullopt;
  const gf::Sprite* added = renderer.addSprite(name, surface.get());
  return added ? std::optional<gf::Sprite>(*added) : std::nullopt;
}

std::vector<gf::Sprite> LevelPictures::loadAll(int set) {
  std::vector<gf::Sprite> cells;
  auto sheet = setPicture(set);
  if (!sheet) return cells;
  // Cut by the sheet's own size, so a sheet rendered at another cell size still splits right.
  int w = sheet->w / kColumns, h = sheet->h / kRows;
  for (int i = 0; i < kColumns * kRows; ++i) {
    gf::Sprite cell = *sheet;
    cell.name = sheet->name + "/" + std::to_string(i);
    cell.x = sheet->x + (i % kColumns) * w;
    cell.y = sheet->y + (i / kColumns) * h;
    cell.w = w;
    cell.h = h;
    cells.push_back(std::move(cell));
  }
  return cells;
}

}  // namespace glassfall
