#include "app/GameScreens.h"

#include <functional>
#include <map>

#include "canvas/GameCanvasControl.h"
#include "engine/core/Engine.h"
#include "scenes/LevelAutoplay.h"
#include "scenes/LevelLoader.h"

namespace glassfall {

namespace {

bool levelExists(int level) { return level >= 1 && level <= LevelLoader::levelCount(); }

const std::map<std::string, std::function<std::string(int)>>& screens() {
  static const std::map<std::string, std::function<std::string(int)>> list = {
      {"home", [](int) { return std::string(); }},
      {"gameplay",
       [](int level) {
         LevelAutoplay::play(level, {}, 0.5);
         return std::string();
       }},
      {"lost",
       [](int level) {
         LevelInfo info = LevelLoader::readInfo(level);
         std::vector<float> wide(info.solutionDrops.size(), 2.5f);  // every ball far from every glass
         if (wide.empty()) wide.push_back(2.5f);
         auto r = LevelAutoplay::play(level, wide, 30);
         return r.lost ? std::string() : "level " + std::to_string(level) + " was not lost by dropping at the edge";
       }},
      {"complete",
       [](int level) {
         LevelInfo info = LevelLoader::readInfo(level);
         auto r = LevelAutoplay::play(level, info.solutionDrops, info.solutionSeconds + 10);
         if (!r.won) return "level " + std::to_string(level) + " was not won by its solution";
         gf::Engine::get().advance(2.0);
         return std::string();
       }},
  };
  return list;
}

}  // namespace

std::string screenNames() {
  std::string names;
  for (const auto& [name, fn] : screens()) names += (names.empty() ? "" : ", ") + name;
  return names;
}

std::string driveToScreen(const std::string& screen, int level) {
  auto it = screens().find(screen);
  if (it == screens().end()) return "no screen \"" + screen + "\" (screens: " + screenNames() + ")";
  if (screen != "home" && !levelExists(level))
    return "no level " + std::to_string(level) + " (levels 1.." + std::to_string(LevelLoader::levelCount()) + ")";
  return it->second(level);
}

}  // namespace glassfall
