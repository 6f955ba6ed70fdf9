#pragma once
// The real game booted headless, with a few looks at the gameplay panel and the progression
// records it causes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "canvas/GameCanvasControl.h"
#include "core/GameManager.h"
#include "core/LevelControl.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "pieces/BallControl.h"
#include "support/GameHarness.h"

namespace hudtest {

class HudTest : public ::testing::Test {
 protected:
  // A phone's shape at a quarter of the pixels (the tests' screen points are in these): the HUD,
  // not the drawing, so nothing is drawn.
  gftest::GameHarness h{540, 960, /*render=*/false};

  glassfall::GameCanvasControl& canvas() { return *glassfall::GameCanvasControl::Instance; }
  glassfall::GameManager& manager() { return *glassfall::GameManager::Instance; }

  // Starts `level` as a level button does and lets it settle with its first ball waiting.
  void startLevel(int level) {
    h.play(level, {}, 0.8);
    ASSERT_TRUE(canvas().GamePanel && canvas().GamePanel->activeSelf());
  }

  // "start 1", "fail 1" ...: the progression records from index `from` on.
  std::vector<std::string> progressionSince(size_t from) {
    std::vector<std::string> out;
    const auto& records = h.analytics("game-analytics");
    for (size_t i = from; i < records.size(); ++i)
      if (records[i].value("type", "") == "progression")
        out.push_back(records[i]["status"].get<std::string>() + " " + records[i]["parts"][1].get<std::string>());
    return out;
  }
  size_t recordCount() { return h.analytics("game-analytics").size(); }

  static glassfall::BallControl* waitingBall() {
    for (auto* b : gf::GameObject::findObjectsOfType<glassfall::BallControl>())
      if (!b->ballDropped) return b;
    return nullptr;
  }

  gf::GameObject* find(const std::string& name) { return gf::GameObject::find(name); }
};

}  // namespace hudtest
