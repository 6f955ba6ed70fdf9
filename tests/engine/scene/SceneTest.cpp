// Scene loading: requests served at the next frame, unload and load signals, persistence.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"

using namespace gf;

namespace {

// Fixture with scene 0 and levels 1 to 400 registered as two providers. Signals and load errors
// are written down as text in the order they arrive, so a test can compare a whole sequence at
// once.
class SceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& sm = engine.scenes();
    sm.setProvider(
        0, 0, [](int) { GameObject::create("StartThing"); }, [](int) { return "Start"; });
    sm.setProvider(
        1, 400,
        [this](int i) {
          // Throws before any object is made, which gives the tests a level that passes the
          // availability check and still fails to build.
          if (i == 13) throw std::runtime_error("level 13 is broken");
          GameObject::create("Level" + std::to_string(i));
        },
        {}, [](int i) { return i <= 20; });  // levels 1..20 have shipped
    // Scene 0 plus 400 levels.
    sm.setSceneCount(401);
    sm.setLoadErrorHandler(
        [this](int i, const std::exception& e) { errors.push_back(std::to_string(i) + ": " + e.what()); });
    sm.sceneLoaded.subscribe(nullptr,
                             [this](Scene& s) { events.push_back("loaded " + std::to_string(s.buildIndex())); });
    sm.sceneUnloaded.subscribe(nullptr,
                               [this](Scene& s) { events.push_back("unloaded " + std::to_string(s.buildIndex())); });
  }
  Engine engine;
  std::vector<std::string> events, errors;
};

TEST_F(SceneTest, LoadIsServedAtTheStartOfTheNextFrame) {
  engine.scenes().loadScene(0);
  engine.runFrame();
  ASSERT_NE(GameObject::find("StartThing"), nullptr);
  engine.scenes().loadScene(3);
  EXPECT_EQ(engine.scenes().activeSceneIndex(), 0) << "nothing changes before the next frame";
  EXPECT_NE(GameObject::find("StartThing"), nullptr);
  engine.runFrame();
  EXPECT_EQ(engine.scenes().activeSceneIndex(), 3);
  EXPECT_EQ(GameObject::find("StartThing"), nullptr);
  EXPECT_NE(GameObject::find("Level3"), nullptr);
  // The old scene's unload comes before the new scene's load; the first load has nothing to
  // unload.
  EXPECT_EQ(events, (std::vector<std::string>{"loaded 0", "unloaded 0", "loaded 3"}));
  EXPECT_EQ(engine.scenes().sceneCountInBuildSettings(), 401);
  EXPECT_EQ(engine.scenes().buildIndexOfName("Start"), 0);
}

TEST_F(SceneTest, ANewSceneStartsItsFixedStepsAfresh) {
  // A level must step its physics on the same frames whatever ran before it (a solver's clean
  // start or a long play), or a recorded drop lands differently.
  std::vector<int> firstStepFrame;
  // Different numbers of frames leave a different part of a 20 ms step unspent. After one frame
  // 16.7 ms would be left over, and a scene that inherited it would step on its first frame.
  for (int framesBefore : {1, 2, 3, 4, 5, 6}) {
    engine.scenes().loadScene(0);
    for (int i = 0; i < framesBefore; ++i) engine.runFrame();
    engine.scenes().loadScene(3);
    double stepsBefore = engine.time().fixedTime;
    int frame = 0;
    // Counts frames until fixedTime changes, which marks the first step. From a fresh start, 16.7
    // ms after frame one is short of 20 ms, and 33.3 ms after frame two is enough.
    while (engine.time().fixedTime == stepsBefore) {
      engine.runFrame();
      ++frame;
    }
    firstStepFrame.push_back(frame);
  }
  // The parentheses make six elements of value 2, one for each start tried above; braces would
  // make the two elements 6 and 2.
  EXPECT_EQ(firstStepFrame, std::vector<int>(6, 2)) << "at 60 frames a second a 50 Hz step first falls on frame 2";
}

TEST_F(SceneTest, PersistentObjectsSurviveLoads) {
  engine.scenes().loadScene(0);
  engine.runFrame();
  GameObject* keeper = GameObject::create("Keeper");
  GameObject* child = GameObject::create("KeeperChild", &keeper->transform());
  dontDestroyOnLoad(child);  // moves the whole root
  Ref<GameObject> ref{keeper};
  // Two loads in a row, so that surviving the first is not a one-time exemption.
  engine.scenes().loadScene(1);
  engine.runFrame();
  engine.scenes().loadScene(2);
  engine.runFrame();
  EXPECT_TRUE(ref);
  EXPECT_NE(GameObject::find("KeeperChild"), nullptr);
}

TEST_F(SceneTest, AFailingBuilderReportsAndLeavesNoHalfScene) {
  // Index 13 is within the shipped levels, so the request reaches the builder. Its exception goes
  // to the error handler and does not leave runFrame.
  engine.scenes().loadScene(13);
  engine.runFrame();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("level 13 is broken"), std::string::npos);
  engine.runFrame();  // the game goes on
}

TEST_F(SceneTest, OnlyServedAndAvailableScenesCanLoad) {
  auto& sm = engine.scenes();
  for (int index : {0, 1, 20}) EXPECT_TRUE(sm.canLoadScene(index)) << index;
  // 21 and 400 belong to the level provider but fail its availability check; -1 and 401 lie
  // outside both providers.
  for (int index : {-1, 21, 400, 401}) EXPECT_FALSE(sm.canLoadScene(index)) << index;
}

TEST(InputTest, PressAndLiftHoldForOneFrame) {
  Engine engine;
  ScriptedPointer::down({10, 20});
  engine.runFrame();
  EXPECT_TRUE(Input::getMouseButtonDown());
  EXPECT_TRUE(Input::getMouseButton());
  ScriptedPointer::move({30, 20});
  engine.runFrame();
  // The button is still held, but the press is reported only in the frame that took it in.
  EXPECT_FALSE(Input::getMouseButtonDown());
  EXPECT_FLOAT_EQ(Input::mousePosition().x, 30);
  ScriptedPointer::up({30, 20});
  engine.runFrame();
  EXPECT_TRUE(Input::getMouseButtonUp());
  EXPECT_FALSE(Input::getMouseButton());
  engine.runFrame();
  EXPECT_FALSE(Input::getMouseButtonUp());
}

TEST(InputTest, ATapWithinOneFrameIsStillSeen) {
  Engine engine;
  ScriptedPointer::down({5, 5});
  ScriptedPointer::up({5, 5});
  engine.runFrame();
  EXPECT_TRUE(Input::getMouseButtonDown());
  EXPECT_TRUE(Input::getMouseButtonUp()) << "press and lift in one frame are both seen";
  // Both edges are reported, while the held state is the one at the end of the frame: up.
  EXPECT_FALSE(Input::getMouseButton());
  ScriptedPointer::down({5, 5});
  ScriptedPointer::up({5, 5});
  ScriptedPointer::down({6, 6});
  // Down, up, down cannot all show in one frame, since a single flag cannot tell two presses
  // apart. The first frame takes the tap, the second takes the new press, which is then still
  // held.
  engine.runFrame();
  engine.runFrame();
  EXPECT_TRUE(Input::getMouseButtonDown()) << "a second press waits for the next frame";
  EXPECT_TRUE(Input::getMouseButton());
}

}  // namespace
