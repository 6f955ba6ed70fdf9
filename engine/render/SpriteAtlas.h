#pragma once
// The sprites the build packed from the art: sprites/atlas.json names every picture and its
// rectangle on one of the atlas pages. A missing or broken atlas leaves the set empty (and says
// why once), so a game without art still runs and simply draws no sprites.
#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/Renderer.h"

namespace gf {

class SpriteAtlas {
 public:
  // Reads sprites/atlas.json and its pages through Resources, once.
  void loadOnce(Renderer& renderer);
  // Starts decoding the pages on threads of their own, so the work overlaps opening the window;
  // the next load takes the pictures from there. Harmless when no load follows.
  static void prefetch();
  // A sprite on a page loaded on demand has its page decoded and made a texture here, the
  // first time one of its sprites is asked for.
  const Sprite* find(const std::string& name);
  // Adds or replaces a sprite (pictures made at run time, tests).
  const Sprite* add(Sprite sprite);
  std::vector<std::string> names() const;
  const std::string& error() const { return error_; }
  size_t size() const { return sprites_.size(); }
  // Pages made textures so far (those loaded on demand count once drawn), and all there are.
  size_t pagesLoaded() const { return pagesLoaded_; }
  size_t pageCount() const { return pageCount_; }

 private:
  void load(Renderer& renderer);

  // A page of the atlas loaded when first drawn (a theme's background), and its sprites.
  struct OnDemandPage {
    std::filesystem::path file;
    std::vector<std::string> sprites;
    bool tried = false;
  };
  void loadPage(OnDemandPage& page);

  std::unordered_map<std::string, Sprite> sprites_;      // node-based: Sprite pointers stay valid
  std::unordered_map<std::string, int> onDemandPageOf_;  // sprite name -> page, until loaded
  std::unordered_map<int, OnDemandPage> onDemand_;
  Renderer* renderer_ = nullptr;  // the renderer that loaded the atlas, for pages loaded later
  size_t pagesLoaded_ = 0, pageCount_ = 0;
  bool tried_ = false;
  std::string error_;
};

}  // namespace gf
