#pragma once
// A game whose level 1 is a small fixture written in the test: a waiting ball, the ground, and
// the objects under test.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "support/GameHarness.h"

namespace gftest {

class PieceLevels {
 public:
  PieceLevels() : game(540, 960, /*render=*/false) {}
  ~PieceLevels() { gf::Resources::resetFolders(); }

  // Loads a level of `objects` (JSON objects, comma separated) with the given levelControl fields.
  void load(const std::string& objects, const std::string& control = R"("numberOfBall": 1, "ballRequired": 1)") {
    auto folder = game.dataDir() / "test-assets";
    std::filesystem::create_directories(folder / "levels");
    std::ofstream(folder / "levels" / "level_001.json")
        << R"({"level": 1, "levelControl": {)" << control << R"(}, "objects": [
             {"name": "Ball", "prefab": "Ball", "position": [0, 3.6]},
             {"name": "Ground", "prefab": "Ground", "position": [0, -4.6]})"
        << (objects.empty() ? "" : ", " + objects) << "]}";
    auto folders = gf::Resources::folders();
    if (folders.empty() || folders.front() != folder) folders.insert(folders.begin(), folder);
    gf::Resources::setFolders(folders);
    game.loadLevel(1);
  }

  template <class T>
  T* component(const std::string& object) {
    gf::GameObject* go = gf::GameObject::find(object);
    return go ? go->getComponent<T>() : nullptr;
  }

  GameHarness game;
};

// A readable test name from a case's `name` field.
struct CaseName {
  template <class P>
  std::string operator()(const ::testing::TestParamInfo<P>& info) const {
    return info.param.name;
  }
};

}  // namespace gftest
