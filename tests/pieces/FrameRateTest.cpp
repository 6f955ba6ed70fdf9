// The moving pieces are stepped with the physics, so a level plays out the same at any frame
// rate: a window at 144 or 30 frames a second sees what the headless solver saw at 60.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Clock.h"
#include "pieces/PieceLevels.h"
#include "pieces/RopeControl.h"
#include "scenes/LevelLoader.h"
#include "scenes/LevelPrefabs.h"

using namespace glassfall;

namespace {

using gf::GameObject;

GameObject* place(const std::string& prefab, gf::Vec2 at, float rotation = 0) {
  GameObject* go = LevelLoader::prefab(prefab)->build();
  go->transform().setPosition({at, 0});
  go->transform().setRotation(rotation);
  return go;
}

struct RateCase {
  std::string name;
  std::function<void()> build;  // the watched object is named "Watched"
};

// Where "Watched" is after `seconds` of physics at `fps` frames a second.
gf::Vec3 playedAt(const RateCase& c, double fps, double seconds) {
  gf::EngineConfig config;
  config.clock = std::make_unique<gf::VirtualClock>(1.0 / fps);
  gf::Engine engine{std::move(config)};
  LevelPrefabs::install();
  {
    gf::ConstructionScope scope;
    c.build();
  }
  while (engine.time().fixedTime < seconds - 1e-9) engine.runFrame();
  GameObject* watched = GameObject::find("Watched");
  auto* body = watched ? watched->getComponent<gf::Rigidbody2D>() : nullptr;
  EXPECT_NE(body, nullptr);
  EXPECT_GT(engine.time().frameCount, fps * seconds - 2) << "it ran";
  return body ? gf::Vec3{body->position(), body->rotation()} : gf::Vec3{};
}

class FrameRateTest : public ::testing::TestWithParam<RateCase> {};

TEST_P(FrameRateTest, PlaysTheSameAtAnyFrameRate) {
  const gf::Vec3 at60 = playedAt(GetParam(), 60, 4.0);
  for (double fps : {30.0, 144.0}) {
    gf::Vec3 other = playedAt(GetParam(), fps, 4.0);
    EXPECT_NEAR(other.x, at60.x, 1e-4) << fps << " fps";
    EXPECT_NEAR(other.y, at60.y, 1e-4) << fps << " fps";
    EXPECT_NEAR(other.z, at60.z, 1e-3) << fps << " fps (rotation)";
  }
}

INSTANTIATE_TEST_SUITE_P(Pieces, FrameRateTest,
                         ::testing::Values(RateCase{"MovingPlatform",
                                                    [] {
                                                      place("MovingPlatform", {0.3f, 0})->name = "Watched";
                                                    }},
                                           RateCase{"Pendulum",
                                                    [] {
                                                      place("Pendulum", {0, 2}, 40)->name = "Watched";
                                                    }},
                                           RateCase{"StepRotator",
                                                    [] {
                                                      place("StepRotator", {0, 0}, 10)->name = "Watched";
                                                    }},
                                           RateCase{"CrateOffASpinner",
                                                    [] {
                                                      place("SpinningPlatform", {0, 0});
                                                      place("Crate", {0.3f, 1.0f})->name = "Watched";
                                                    }},
                                           RateCase{"KnifeCutsARope",
                                                    [] {
                                                      GameObject* weight = place("Crate", {1.5f, 0.885f});
                                                      weight->name = "Watched";
                                                      GameObject* rope = place("Rope", {1.5f, 2});
                                                      rope->getComponent<RopeControl>()->numberOfNodes = 4;
                                                      rope->getComponent<RopeControl>()->Destiny =
                                                          gf::Ref<GameObject>(weight);
                                                      place("Knife", {1.5f, 3.0f});
                                                    }}),
                         gftest::CaseName());

}  // namespace
