#pragma once
// The sprites the build packed from the art: sprites/atlas.json names every picture and its
// rectangle on one of the atlas pages. A missing or broken atlas leaves the set empty (and says
// why once), so a game without art still runs and simply draws no sprites.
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
  const Sprite* find(const std::string& name) const;
  // Adds or replaces a sprite (pictures made at run time, tests).
  const Sprite* add(Sprite sprite);
  std::vector<std::string> names() const;
  const std::string& error() const { return error_; }
  size_t size() const { return sprites_.size(); }

 private:
  void load(Renderer& renderer);

  std::unordered_map<std::string, Sprite> sprites_;  // node-based: Sprite pointers stay valid
  bool tried_ = false;
  std::string error_;
};

}  // namespace gf
