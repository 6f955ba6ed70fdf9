/*
 * Loads the packed sprites and looks them up by name. prefetch() may start decoding the pages
 * early, leaving futures in a map shared under a lock; load() takes those over, starts any others,
 * then waits for each page and makes its texture on the calling thread. Errors end up in error_
 * rather than reaching the caller of loadOnce().
 */
#include "engine/render/SpriteAtlas.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <future>
#include <map>
#include <mutex>
#include <utility>
#include <nlohmann/json.hpp>

#include "engine/render/PictureFile.h"
#include "engine/resources/Resources.h"

namespace gf {

void SpriteAtlas::loadOnce(Renderer& renderer) {
  if (tried_) return;
  // Set before loading so that a failed attempt is not repeated on each sprite lookup.
  tried_ = true;
  try {
    load(renderer);
  } catch (const std::exception& e) {
    error_ = e.what();
  }
  if (!error_.empty()) std::fprintf(stderr, "glassfall: no sprites: %s\n", error_.c_str());
}

namespace {

using Decoded = std::pair<SurfacePtr, std::string>;  // the picture, or why there is none

// The path is moved into the task, which may outlive the caller's copy. Destroying an unread
// future from std::async waits for its thread to finish.
std::future<Decoded> decodeLater(std::filesystem::path path) {
  return std::async(std::launch::async, [path = std::move(path)] {
    std::string why;
    SurfacePtr surface = readPicture(path, &why);
    return std::make_pair(std::move(surface), why);
  });
}

// Pages whose decoding prefetch() started, by path.
std::mutex& prefetchLock() {
  static std::mutex m;
  return m;
}
// Use only while holding prefetchLock(), as prefetch() and load() do.
std::map<std::filesystem::path, std::future<Decoded>>& prefetched() {
  static std::map<std::filesystem::path, std::future<Decoded>> pages;
  return pages;
}

std::vector<std::filesystem::path> pagePaths(const std::filesystem::path& atlasFile, const nlohmann::json& atlas) {
  std::vector<std::filesystem::path> out;
  for (const auto& name : atlas.at("pages")) out.push_back(atlasFile.parent_path() / name.get<std::string>());
  return out;
}

}  // namespace

void SpriteAtlas::prefetch() {
  try {
    auto file = Resources::find("sprites/atlas.json");
    if (!file) return;
    std::ifstream in(*file);
    nlohmann::json atlas = nlohmann::json::parse(in);
    std::lock_guard<std::mutex> lock(prefetchLock());
    for (auto& path : pagePaths(*file, atlas))
      if (!prefetched().count(path)) prefetched().emplace(path, decodeLater(path));
  } catch (const std::exception&) {
    // The load that follows reports what is wrong.
  }
}

void SpriteAtlas::load(Renderer& renderer) {
  auto file = Resources::find("sprites/atlas.json");
  if (!file) {
    error_ = "sprites/atlas.json is not among the assets (was the art built?)";
    return;
  }
  std::ifstream in(*file);
  nlohmann::json atlas = nlohmann::json::parse(in);  // throws on malformed text: reported above
  // Decoding is most of start-up: the pages decode side by side, each on a thread of its own
  // that touches nothing but its file; textures are then made here, on the renderer's thread.
  std::vector<std::future<Decoded>> decoding;
  {
    // Held only while futures are collected, not while waiting for them. A page taken over is
    // erased, because a future can be read just once.
    std::lock_guard<std::mutex> lock(prefetchLock());
    for (auto& path : pagePaths(*file, atlas)) {
      auto it = prefetched().find(path);
      if (it != prefetched().end()) {
        decoding.push_back(std::move(it->second));
        prefetched().erase(it);
      } else {
        decoding.push_back(decodeLater(path));
      }
    }
  }
  std::vector<TextureHandle> pages;
  for (auto& d : decoding) {
    // Waits for the page. Results are read in the order of the page list, so if the second of
    // three fails, pages holds a null at index 1 and sprites on page 2 still find theirs.
    auto [surface, why] = d.get();
    if (!surface) {
      error_ = why;
      pages.push_back(nullptr);  // keeps page numbers aligned; its sprites are skipped
      continue;
    }
    pages.push_back(renderer.textureFromSurface(surface.get()));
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
  // The name is copied first because the sprite is moved from below. Replacing assigns into the
  // existing entry, so pointers handed out earlier now show the new picture.
  std::string name = sprite.name;
  auto& slot = sprites_[name];
  slot = std::move(sprite);
  return &slot;
}

std::vector<std::string> SpriteAtlas::names() const {
  std::vector<std::string> out;
  for (const auto& [name, s] : sprites_) out.push_back(name);
  // The map has no fixed order; sorting makes the list repeatable.
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace gf
