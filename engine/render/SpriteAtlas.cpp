#include "engine/render/SpriteAtlas.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/resources/Resources.h"

namespace gf {

void SpriteAtlas::loadOnce(Renderer& renderer) {
  if (tried_) return;
  tried_ = true;
  try {
    load(renderer);
  } catch (const std::exception& e) {
    error_ = e.what();
  }
  if (!error_.empty()) std::fprintf(stderr, "glassfall: no sprites: %s\n", error_.c_str());
}

void SpriteAtlas::load(Renderer& renderer) {
  auto file = Resources::find("sprites/atlas.json");
  if (!file) {
    error_ = "sprites/atlas.json is not among the assets (was the art built?)";
    return;
  }
  std::ifstream in(*file);
  nlohmann::json atlas = nlohmann::json::parse(in);  // throws on malformed text: reported above
  std::vector<TextureHandle> pages;
  for (const auto& name : atlas.at("pages")) {
    auto pagePath = file->parent_path() / name.get<std::string>();
    SDL_Surface* surface = IMG_Load(pagePath.string().c_str());
    if (!surface) {
      error_ = pagePath.string() + ": " + IMG_GetError();
      pages.push_back(nullptr);  // keeps page numbers aligned; its sprites are skipped
      continue;
    }
    pages.push_back(renderer.textureFromSurface(surface));
    SDL_FreeSurface(surface);
  }
  for (const auto& [name, s] : atlas.at("sprites").items()) {
    int page = s.at("page");
    if (page < 0 || page >= static_cast<int>(pages.size()) || !pages[page]) continue;
    Sprite sprite;
    sprite.name = name;
    sprite.page = pages[page];
    sprite.x = s.at("x");
    sprite.y = s.at("y");
    sprite.w = s.at("w");
    sprite.h = s.at("h");
    sprite.pixelsPerUnit = s.value("ppu", 200.0f);
    if (sprite.pixelsPerUnit <= 0) sprite.pixelsPerUnit = 200;
    if (s.contains("pivot")) sprite.pivot = {s["pivot"].at(0).get<float>(), s["pivot"].at(1).get<float>()};
    sprites_[name] = std::move(sprite);
  }
}

const Sprite* SpriteAtlas::find(const std::string& name) const {
  auto it = sprites_.find(name);
  return it == sprites_.end() ? nullptr : &it->second;
}

const Sprite* SpriteAtlas::add(Sprite sprite) {
  std::string name = sprite.name;
  auto& slot = sprites_[name];
  slot = std::move(sprite);
  return &slot;
}

std::vector<std::string> SpriteAtlas::names() const {
  std::vector<std::string> out;
  for (const auto& [name, s] : sprites_) out.push_back(name);
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace gf
