#include "engine/render/SpriteAtlas.h"

#include <SDL.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <condition_variable>
#include <cstdio>
#include <fstream>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <thread>
#include <utility>

#include "engine/core/Log.h"
#include "engine/render/PictureFile.h"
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
  if (!error_.empty()) warn("no sprites: %s", error_.c_str());
}

namespace {

using Decoded = std::pair<SurfacePtr, std::string>;  // the picture, or why there is none

// Decodes the pages one after another on a thread of its own, at most two pages ahead of the
// textures made from them: four pages decoded at once were 55 MB beside their own textures.
class PageDecoder {
 public:
  explicit PageDecoder(std::vector<std::filesystem::path> paths)
      : paths_(std::move(paths)), done_(paths_.size()), worker_([this] { run(); }) {}
  ~PageDecoder() {
    {
      std::lock_guard<std::mutex> lock(m_);
      stop_ = true;
    }
    changed_.notify_all();
    worker_.join();
  }
  PageDecoder(const PageDecoder&) = delete;
  PageDecoder& operator=(const PageDecoder&) = delete;

  const std::vector<std::filesystem::path>& paths() const { return paths_; }
  // Page `i`, once decoded; each is taken once, in order.
  Decoded take(size_t i) {
    std::unique_lock<std::mutex> lock(m_);
    changed_.wait(lock, [&] { return done_[i].has_value(); });
    Decoded out = std::move(*done_[i]);
    done_[i].reset();
    taken_ = i + 1;
    changed_.notify_all();
    return out;
  }

 private:
  static constexpr size_t kAhead = 2;

  void run() {
    for (size_t i = 0; i < paths_.size(); ++i) {
      {
        std::unique_lock<std::mutex> lock(m_);
        changed_.wait(lock, [&] { return stop_ || i < taken_ + kAhead; });
        if (stop_) return;
      }
      std::string why;
      SurfacePtr surface = readPicture(paths_[i], &why);
      std::lock_guard<std::mutex> lock(m_);
      done_[i] = std::make_pair(std::move(surface), why);
      changed_.notify_all();
    }
  }

  std::vector<std::filesystem::path> paths_;
  std::vector<std::optional<Decoded>> done_;
  std::mutex m_;
  std::condition_variable changed_;
  size_t taken_ = 0;
  bool stop_ = false;
  std::thread worker_;  // last: it starts once everything above is ready
};

// The decoder prefetch() started, until a load takes it.
std::mutex& prefetchLock() {
  static std::mutex m;
  return m;
}
std::unique_ptr<PageDecoder>& prefetched() {
  static std::unique_ptr<PageDecoder> decoder;
  return decoder;
}

std::vector<std::filesystem::path> pagePaths(const std::filesystem::path& atlasFile, const nlohmann::json& atlas) {
  std::vector<std::filesystem::path> out;
  for (const auto& name : atlas.at("pages")) out.push_back(atlasFile.parent_path() / name.get<std::string>());
  return out;
}

std::set<int> onDemandPages(const nlohmann::json& atlas) {
  std::set<int> out;
  if (auto it = atlas.find("onDemand"); it != atlas.end() && it->is_array())
    for (const auto& page : *it) out.insert(page.get<int>());
  return out;
}

// The pages loaded at start-up: all but those loaded on demand.
std::vector<std::filesystem::path> startPages(const std::vector<std::filesystem::path>& all,
                                              const std::set<int>& onDemand) {
  std::vector<std::filesystem::path> out;
  for (size_t i = 0; i < all.size(); ++i)
    if (!onDemand.count(int(i))) out.push_back(all[i]);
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
    if (!prefetched())
      prefetched() = std::make_unique<PageDecoder>(startPages(pagePaths(*file, atlas), onDemandPages(atlas)));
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
  // Decoding is most of start-up: the pages decode on a thread that touches nothing but their
  // files, ahead of the textures made from them here, on the renderer's thread.
  std::unique_ptr<PageDecoder> decoder;
  {
    std::lock_guard<std::mutex> lock(prefetchLock());
    decoder = std::move(prefetched());
  }
  const auto paths = pagePaths(*file, atlas);
  const std::set<int> onDemand = onDemandPages(atlas);
  const auto atStart = startPages(paths, onDemand);
  if (!decoder || decoder->paths() != atStart) decoder = std::make_unique<PageDecoder>(atStart);
  renderer_ = &renderer;
  std::vector<TextureHandle> pages(paths.size());  // null for a page that failed or waits for its first use
  size_t next = 0;
  for (size_t i = 0; i < paths.size(); ++i) {
    if (onDemand.count(int(i))) {
      onDemand_[int(i)].file = paths[i];
      continue;
    }
    auto [surface, why] = decoder->take(next++);
    if (!surface) {
      error_ = why;  // its sprites are skipped
      continue;
    }
    pages[i] = renderer.textureFromSurface(surface.get());
    if (pages[i]) ++pagesLoaded_;
  }
  pageCount_ = paths.size();
#ifdef __GLIBC__
  // The decoded pages are freed, but the allocator would keep their memory (they were allocated
  // on the decoding thread, past its threshold for giving memory back): return it now.
  malloc_trim(0);
#endif
  for (const auto& [name, s] : atlas.at("sprites").items()) {
    int page = s.at("page");
    if (page < 0 || page >= static_cast<int>(pages.size())) continue;
    if (!pages[page] && !onDemand.count(page)) continue;
    if (!pages[page]) {
      onDemand_[page].sprites.push_back(name);
      onDemandPageOf_[name] = page;
    }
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

const Sprite* SpriteAtlas::find(const std::string& name) {
  auto it = sprites_.find(name);
  if (it == sprites_.end()) return nullptr;
  if (!it->second.page) {
    auto waiting = onDemandPageOf_.find(name);
    if (waiting == onDemandPageOf_.end()) return &it->second;  // added without a page
    loadPage(onDemand_[waiting->second]);
    if (!it->second.page) return nullptr;  // its page could not be read: drawn as missing
  }
  return &it->second;
}

void SpriteAtlas::loadPage(OnDemandPage& page) {
  if (page.tried || !renderer_) return;
  page.tried = true;
  std::string why;
  SurfacePtr surface = readPicture(page.file, &why);
  TextureHandle texture = surface ? renderer_->textureFromSurface(surface.get()) : nullptr;
  if (!texture) {
    warn("sprites of %s missing: %s", page.file.string().c_str(), surface ? SDL_GetError() : why.c_str());
    return;
  }
  ++pagesLoaded_;
  for (const std::string& name : page.sprites) {
    sprites_[name].page = texture;
    onDemandPageOf_.erase(name);
  }
}

const Sprite* SpriteAtlas::add(Sprite sprite) {
  std::string name = sprite.name;
  onDemandPageOf_.erase(name);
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
