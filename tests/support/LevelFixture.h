#pragma once
// A game with exactly `count` level files, for the tests of what happens past the levels that
// have shipped (or with all 400 of them before they have). Levels 1..count are the shipped levels
// and, past the last of them, copies of level 1 (one ball, one glass: won whatever the random
// numbers do), each carrying its own number; the game's other assets stay as they are. Make it
// before the game boots: the level selection counts the levels when the start scene is built.
#include <filesystem>
#include <vector>

namespace gftest {

class LevelFixture {
 public:
  explicit LevelFixture(int count);
  ~LevelFixture();
  LevelFixture(const LevelFixture&) = delete;
  LevelFixture& operator=(const LevelFixture&) = delete;

 private:
  std::vector<std::filesystem::path> saved_;
  std::filesystem::path dir_;
};

}  // namespace gftest
