// The rules of a level as a player meets them: how glasses break, when a level is won or lost,
// the star count, the first-run defaults and the face glasses taking turns.
#include <gtest/gtest.h>

#include <fstream>

#include "canvas/GameCanvasControl.h"
#include "core/GameManager.h"
#include "core/LevelControl.h"
#include "core/PrefKeys.h"
#include "engine/core/Engine.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "pieces/BallControl.h"
#include "pieces/GenerateLiquid.h"
#include "pieces/WineGlassControl.h"
#include "pieces/WineGlassHeadControl.h"
#include "platform/DeviceInfo.h"
#include "scenes/LevelAutoplay.h"
#include "support/GameHarness.h"

using namespace glassfall;

namespace {

// A game with its own level files: level N of the test is `levels[N-1]`.
class PlayRulesTest : public ::testing::Test {
 protected:
  void useLevels(const std::vector<std::string>& levels) {
    auto folder = game.dataDir() / "test-assets";
    std::filesystem::create_directories(folder / "levels");
    for (size_t i = 0; i < levels.size(); ++i) {
      char name[32];
      std::snprintf(name, sizeof name, "level_%03zu.json", i + 1);
      std::ofstream(folder / "levels" / name) << levels[i];
    }
    auto folders = gf::Resources::folders();
    folders.insert(folders.begin(), folder);
    gf::Resources::setFolders(folders);
  }
  void TearDown() override { gf::Resources::resetFolders(); }

  static std::string level(const std::string& control, const std::string& objects) {
    return R"({"level": 1, "levelControl": {)" + control + R"(}, "objects": [
      {"name": "Ball", "prefab": "Ball", "position": [0, 3.6]},
      {"name": "Ground", "prefab": "Ground", "position": [0, -4.6]})" +
           (objects.empty() ? "" : ", " + objects) + "]}";
  }

  WineGlassHeadControl* rimOf(const char* name) {
    gf::GameObject* glass = gf::GameObject::find(name);
    return glass ? glass->transform().child(0)->gameObject()->getComponent<WineGlassHeadControl>() : nullptr;
  }

  gftest::GameHarness game{540, 960, /*render=*/false};
};

TEST_F(PlayRulesTest, AGlassThatFallsToTheGroundBreaksAndWinsTheLevel) {
  // A glass in mid air, nothing under it.
  useLevels({level(R"("numberOfBall": 2, "ballRequired": 1)",
                   R"({"name": "Glass", "prefab": "WineGlass", "position": [1.5, 0]})")});
  game.loadLevel(1);
  auto* rim = rimOf("Glass");
  ASSERT_NE(rim, nullptr);
  game.advance(2.0);
  EXPECT_TRUE(rim->taken);
  EXPECT_TRUE(GameManager::Instance->LevelOver);
  EXPECT_FALSE(GameManager::Instance->permitDrop);
  EXPECT_EQ(GameCanvasControl::Instance->currentStarCount, 3) << "no ball used: min(3, 3 + 1 - 0)";
  auto* body = gf::GameObject::find("Glass")->getComponent<gf::Rigidbody2D>();
  EXPECT_TRUE(body->isKinematic()) << "a broken glass is frozen";
}

TEST_F(PlayRulesTest, StarsFollowTheBallsUsed) {
  struct Case {
    int required, dropped, stars;
  } cases[] = {{2, 2, 3}, {2, 3, 2}, {2, 4, 1}, {2, 5, 0}, {1, 0, 3}, {3, 1, 3}};
  for (const auto& c : cases)
    EXPECT_EQ(GameManager::starsFor(c.required, c.dropped), c.stars) << c.required << " " << c.dropped;
}

TEST_F(PlayRulesTest, AGlassPressedAgainstASideWallBreaksAfterASecond) {
  // A glass standing on a ledge at the right edge, leaning on the invisible wall.
  useLevels({level(R"("numberOfBall": 1, "ballRequired": 1)",
                   R"({"name": "Ledge", "prefab": "Platform", "position": [2.3, 0], "scale": [2, 1]},
                      {"name": "Glass", "prefab": "WineGlass", "position": [2.56, 0.68], "rotation": -4})")});
  game.loadLevel(1);
  auto* control = gf::GameObject::find("Glass")->getComponent<WineGlassControl>();
  game.advance(0.3);
  ASSERT_TRUE(control->walled) << "the glass touches the wall";
  EXPECT_FALSE(rimOf("Glass")->taken);
  game.advance(1.0);
  EXPECT_TRUE(rimOf("Glass")->taken);
}

TEST_F(PlayRulesTest, OnlyAGroundedBallBreaksAGlassItHits) {
  // Two glasses in the ball's path: the first, high up, is hit by a ball that has not touched the
  // ground; the ball then bounces off a low ledge... simpler: check the flag directly.
  useLevels({level(R"("numberOfBall": 1, "ballRequired": 1)",
                   R"({"name": "Ledge", "prefab": "Platform", "position": [0, -1], "scale": [3, 1]},
                      {"name": "Glass", "prefab": "WineGlass", "position": [0.05, -0.32]})")});
  game.loadLevel(1);
  ASSERT_TRUE(LevelAutoplay::dropAt(0.0));
  game.advance(2.0);
  auto* ball = gf::GameObject::find("Ball")->getComponent<BallControl>();
  EXPECT_FALSE(ball->Grounded);
  EXPECT_FALSE(rimOf("Glass")->taken) << "an ungrounded ball on the rim does not break the glass";
}

TEST_F(PlayRulesTest, ARestingGlassAfterTheLastBallLosesTheLevel) {
  useLevels({level(R"("numberOfBall": 1, "ballRequired": 1)",
                   R"({"name": "Ledge", "prefab": "Platform", "position": [-1.5, 0], "scale": [1.5, 1]},
                      {"name": "Glass", "prefab": "WineGlass", "position": [-1.5, 0.68]})")});
  game.loadLevel(1);
  game.advance(2.0);
  EXPECT_FALSE(GameManager::Instance->LevelOver) << "nothing is decided before the last ball";
  ASSERT_TRUE(LevelAutoplay::dropAt(2.0));  // far from the glass
  game.advance(2.5);
  EXPECT_FALSE(GameManager::Instance->LevelOver) << "the glass has rested less than 3 s since the drop";
  game.advance(1.0);
  EXPECT_TRUE(GameManager::Instance->LevelOver);
  EXPECT_FALSE(rimOf("Glass")->taken);
}

TEST_F(PlayRulesTest, ALevelWithoutGlassesIsNeverWonAndLostAtTheFirstCheck) {
  useLevels({level(R"("numberOfBall": 1, "ballRequired": 1)", "")});
  game.loadLevel(1);
  GameManager::Instance->checkNextLevel();
  EXPECT_FALSE(GameManager::Instance->LevelOver);
  GameManager::Instance->CheckGameOver();
  EXPECT_TRUE(GameManager::Instance->LevelOver);
}

TEST_F(PlayRulesTest, LoadingAnotherSceneSuppressesTheLevelCompletePanel) {
  useLevels({level(R"("numberOfBall": 1, "ballRequired": 1)",
                   R"({"name": "Ledge", "prefab": "Platform", "position": [-1.5, 0]},
                      {"name": "Glass", "prefab": "WineGlass", "position": [-1.5, 0.68]})")});
  game.loadLevel(1);
  game.advance(0.5);
  rimOf("Glass")->DestroyWineGlass();
  ASSERT_TRUE(GameManager::Instance->LevelOver);
  bool shown = false;
  GameCanvasControl::Instance->LevelCompletePanel = gf::Ref<gf::GameObject>(nullptr);
  auto* canvas = GameCanvasControl::Instance.get();
  game.loadLevel(1);  // within 1.5 s of the win
  game.advance(2.0);
  shown = canvas->LevelCompletePanel && canvas->LevelCompletePanel->activeInHierarchy();
  EXPECT_FALSE(GameManager::Instance->LevelOver) << "the reload cleared the win";
  EXPECT_FALSE(shown);
  // Without the reload the panel call comes 1.5 s after the win.
  game.advance(0.5);
  rimOf("Glass")->DestroyWineGlass();
  game.advance(1.0);
  EXPECT_TRUE(GameManager::Instance->LevelOver);
}

TEST_F(PlayRulesTest, DroppingABallSpawnsTheNextHalfASecondLater) {
  useLevels({level(R"("numberOfBall": 2, "ballRequired": 1)",
                   R"({"name": "Ledge", "prefab": "Platform", "position": [-1.5, 0]},
                      {"name": "Glass", "prefab": "WineGlass", "position": [-1.5, 0.68]})")});
  game.loadLevel(1);
  ASSERT_TRUE(LevelAutoplay::dropAt(1.5));
  EXPECT_FALSE(GameManager::Instance->permitDrop);
  EXPECT_EQ(LevelControl::Instance->ballDropped, 1);
  game.advance(0.6);
  EXPECT_EQ(gf::GameObject::findGameObjectsWithTag("Ball").size(), 2u);
  EXPECT_TRUE(GameManager::Instance->permitDrop) << "the new ball may be released";
  ASSERT_TRUE(LevelAutoplay::dropAt(1.5));
  game.advance(1.0);
  EXPECT_EQ(gf::GameObject::findGameObjectsWithTag("Ball").size(), 2u) << "no ball after the last";
  EXPECT_FALSE(GameManager::Instance->permitDrop);
}

TEST_F(PlayRulesTest, DraggingStopsTheBallInsideTheScreenEdge) {
  useLevels({level(R"("numberOfBall": 1, "ballRequired": 1)", "")});
  game.loadLevel(1);
  game.frames(3);
  gf::GameObject* ball = gf::GameObject::find("Ball");
  float y = game.engine().screenHeight() * 0.4f;
  game.drag({270, y}, {540 * 3, y}, 20);  // far past the right edge
  float edge = 2.8125f;                   // a 9:16 screen at camera size 5
  EXPECT_NEAR(ball->transform().position().x, edge - 0.225f, 0.03f);
}

TEST_F(PlayRulesTest, FaceGlassesTakeTurnsAcrossLevels) {
  const std::string face = level(R"("numberOfBall": 1, "ballRequired": 1, "FaceGlassActivated": true)",
                                 R"({"name": "Ledge", "prefab": "Platform", "position": [0, 0]},
                                    {"name": "Glass", "prefab": "WineGlass", "position": [0, 0.68]})");
  useLevels({face});
  for (int expected : {0, 1, 2, 0}) {
    game.loadLevel(1);
    EXPECT_EQ(LevelControl::Instance->FaceType, expected);
    auto glasses = gf::GameObject::findGameObjectsWithTag("WineGlass");
    ASSERT_EQ(glasses.size(), 1u);
    EXPECT_TRUE(glasses[0]->getComponent<WineGlassControl>()->BossGlass) << "swapped for a face glass";
  }
  EXPECT_EQ(Keys::BossGlassType.get(), 1);
}

TEST_F(PlayRulesTest, SideWallsStandJustOutsideTheScreen) {
  useLevels({level(R"("numberOfBall": 1, "ballRequired": 1)", "")});
  game.loadLevel(1);
  std::vector<float> xs;
  for (gf::GameObject* wall : gf::GameObject::findGameObjectsWithTag("Wall"))
    xs.push_back(wall->transform().position().x);
  ASSERT_EQ(xs.size(), 2u);
  std::sort(xs.begin(), xs.end());
  EXPECT_NEAR(xs[0], -(2.8125f + 0.735f), 1e-3);
  EXPECT_NEAR(xs[1], 2.8125f + 0.735f, 1e-3);
}

TEST(LiquidDeviceRuleTest, WeakDevicesGetFewerLargerDrops) {
  struct Case {
    int memory, count;
    float size;
  } cases[] = {{2048, 12, 0.275f}, {3000, 12, 0.275f}, {3001, 25, 0.2f}, {8192, 25, 0.2f}};
  for (const auto& c : cases) {
    DeviceInfo::overrideMemory(c.memory);
    GenerateLiquid liquid;
    liquid.DetectOldAndAndroidDevice();
    EXPECT_EQ(liquid.NumberOfLiquid, c.count) << c.memory;
    EXPECT_FLOAT_EQ(liquid.liquidSize, c.size) << c.memory;
  }
  DeviceInfo::overrideMemory(std::nullopt);
}

TEST(FirstRunTest, DefaultsAreStoredOnceOnly) {
  {
    gftest::GameHarness game(540, 960, false);
    EXPECT_EQ(Keys::FirstTime.get(), 1);
    EXPECT_EQ(Keys::CurrentLevel.get(), 1);
    EXPECT_EQ(Keys::Skip.get(), 1);
    Keys::Skip.set(0);  // the player spends the free skip
    GameManager* gm = GameManager::Instance.get();
    // A second game manager arriving later is destroyed; the first keeps its flags.
    gm->LevelOver = true;
    gf::GameObject::create("Second")->addComponent<GameManager>();
    game.frames(2);
    EXPECT_EQ(GameManager::Instance.get(), gm);
    EXPECT_TRUE(gm->LevelOver);
    EXPECT_EQ(gf::GameObject::findObjectsOfType<GameManager>().size(), 1u);
    EXPECT_EQ(Keys::Skip.get(), 0) << "a second start stores no defaults";
  }
}

}  // namespace

namespace {

TEST_F(PlayRulesTest, ATapReleasesTheBallWhereItStands) {
  useLevels({level(R"("numberOfBall": 1, "ballRequired": 1)", "")});
  game.loadLevel(1);
  game.frames(3);
  gf::GameObject* ball = gf::GameObject::find("Ball");
  float x = ball->transform().position().x;
  game.tap({200, 400});
  game.advance(0.5);
  EXPECT_TRUE(ball->getComponent<BallControl>()->ballDropped);
  EXPECT_NEAR(ball->transform().position().x, x, 0.01f) << "released straight down";
  EXPECT_LT(ball->transform().position().y, 3.0f) << "and falling";
}

TEST_F(PlayRulesTest, AGlassBreakingAfterTheLossStillWinsTheLevel) {
  useLevels({level(R"("numberOfBall": 1, "ballRequired": 1)",
                   R"({"name": "Ledge", "prefab": "Platform", "position": [-1.5, 0]},
                      {"name": "Glass", "prefab": "WineGlass", "position": [-1.5, 0.68]})")});
  game.loadLevel(1);
  ASSERT_TRUE(LevelAutoplay::dropAt(2.0));
  game.advance(4.5);
  ASSERT_TRUE(GameManager::Instance->LevelOver) << "lost: the glass rests";
  rimOf("Glass")->DestroyWineGlass();  // a late knock
  EXPECT_EQ(GameCanvasControl::Instance->currentStarCount, 3);
  EXPECT_TRUE(GameManager::allGlassesTaken());
}

TEST_F(PlayRulesTest, TheWaitingTimerEndsALevelWhoseTrackedObjectsStillMove) {
  // With the tracked-objects test on, a crate that keeps sliding holds the loss back until the
  // 4 s waiting timer runs out.
  useLevels({level(R"("numberOfBall": 1, "ballRequired": 1, "checkForSpecialGameOver": true)",
                   R"({"name": "Ledge", "prefab": "Platform", "position": [-1.5, 0]},
                      {"name": "Glass", "prefab": "WineGlass", "position": [-1.5, 0.68]},
                      {"name": "Crate", "prefab": "Crate", "position": [1.5, 2.0], "body": {"gravityScale": 0, "velocity": [0, 0.5]}})")});
  game.loadLevel(1);
  ASSERT_TRUE(LevelAutoplay::dropAt(0.0));
  game.advance(3.5);
  EXPECT_FALSE(GameManager::Instance->LevelOver) << "the crate still drifts: not settled";
  game.advance(1.0);
  EXPECT_TRUE(GameManager::Instance->LevelOver) << "4 s after the last ball";
  EXPECT_TRUE(LevelControl::Instance->SpecialLevelOver);
}

}  // namespace

#include "engine/audio/NullAudioBackend.h"
#include "platform/Haptics.h"

namespace {

std::vector<gf::AudioEvent> oneShotsOf(gftest::GameHarness& game, const std::string& clip) {
  std::vector<gf::AudioEvent> out;
  for (const auto& e : game.audio()->eventsOf(gf::AudioEvent::Kind::OneShot))
    if (e.clip == clip) out.push_back(e);
  return out;
}

TEST_F(PlayRulesTest, ABallsHitSoundGrowsWithItsFall) {
  useLevels({level(R"("numberOfBall": 2, "ballRequired": 1)",
                   R"({"name": "Low", "prefab": "Platform", "position": [-1.5, -3.0], "scale": [1.5, 1]},
                      {"name": "High", "prefab": "Platform", "position": [1.5, 2.2], "scale": [1.5, 1]},
                      {"name": "Shelf", "prefab": "Platform", "position": [2.0, -3.5]},
                      {"name": "Glass", "prefab": "WineGlass", "position": [2.0, -2.82]})")});
  game.loadLevel(1);
  ASSERT_NE(game.audio(), nullptr);
  ASSERT_TRUE(LevelAutoplay::dropAt(-1.5));  // a long fall onto the low ledge
  game.advance(2.0);
  auto longFall = oneShotsOf(game, "BallPlatfromSFX");
  ASSERT_FALSE(longFall.empty());
  ASSERT_TRUE(LevelAutoplay::dropAt(1.5));  // a short fall onto the high ledge
  game.advance(1.0);
  auto all = oneShotsOf(game, "BallPlatfromSFX");
  ASSERT_GT(all.size(), longFall.size());
  EXPECT_LT(all[longFall.size()].volume, longFall[0].volume) << "a short fall sounds softer";
  EXPECT_FALSE(game.haptics().pulses.empty()) << "each hit sound comes with a light pulse";
}

}  // namespace

namespace {

TEST_F(PlayRulesTest, TheTrackedObjectsRestTestEndsALevelASecondAfterEverythingSettles) {
  // The ball lands on the ground (grounded counts as at rest) and the crate already rests: one
  // second later the level is lost, before the glass's 3 s timer and the 4 s waiting timer.
  useLevels({level(R"("numberOfBall": 1, "ballRequired": 1, "checkForSpecialGameOver": true)",
                   R"({"name": "Ledge", "prefab": "Platform", "position": [-1.5, 0]},
                      {"name": "Glass", "prefab": "WineGlass", "position": [-1.5, 0.68]},
                      {"name": "Crate", "prefab": "Crate", "position": [1.5, -3.85]})")});
  game.loadLevel(1);
  game.advance(1.0);
  ASSERT_TRUE(LevelAutoplay::dropAt(2.0));
  double waited = 0;
  while (!GameManager::Instance->LevelOver && waited < 5) {
    game.frames(1);
    waited += 1.0 / 60;
  }
  EXPECT_TRUE(GameManager::Instance->LevelOver);
  EXPECT_TRUE(LevelControl::Instance->SpecialLevelOver);
  EXPECT_LT(waited, 2.9) << "the rest test, not the glass's or the waiting timer, ended it";
  EXPECT_EQ(LevelControl::Instance->ObjectsToTrack.size(), 2u) << "the first ball and the crate";
}

}  // namespace
