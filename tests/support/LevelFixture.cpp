#include "support/LevelFixture.h"

#include <stdlib.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "engine/resources/Resources.h"
#include "scenes/LevelLoader.h"

namespace gftest {

namespace fs = std::filesystem;

LevelFixture::LevelFixture(int count) : saved_(gf::Resources::folders()) {
  const int shipped = glassfall::LevelLoader::levelCount();
  if (shipped < 1) throw std::runtime_error("no shipped level to copy");
  std::vector<nlohmann::json> sources;
  for (int level = 1; level <= shipped && level <= count; ++level)
    sources.push_back(nlohmann::json::parse(gf::Resources::readText(glassfall::LevelLoader::fileName(level))));

  std::string pattern = (fs::temp_directory_path() / "glassfall-levels-XXXXXX").string();
  if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  dir_ = pattern;
  // Every asset folder of the game, with its levels folder swapped for the fixture's own.
  std::vector<fs::path> folders;
  for (size_t i = 0; i < saved_.size(); ++i) {
    fs::path mirror = dir_ / std::to_string(i);
    fs::create_directories(mirror);
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(saved_[i], ec))
      if (entry.path().filename() != "levels")
        fs::create_directory_symlink(entry.path(), mirror / entry.path().filename());
    folders.push_back(mirror);
  }
  fs::create_directories(folders.front() / "levels");
  for (int level = 1; level <= count; ++level) {
    nlohmann::json doc = level <= int(sources.size()) ? sources[size_t(level - 1)] : sources.front();
    doc["level"] = level;
    std::ofstream(folders.front() / glassfall::LevelLoader::fileName(level)) << doc.dump();
  }
  gf::Resources::setFolders(folders);
}

LevelFixture::~LevelFixture() {
  gf::Resources::setFolders(saved_);
  std::error_code ec;
  fs::remove_all(dir_, ec);
}

}  // namespace gftest
