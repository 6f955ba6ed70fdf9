// Game time, the fixed step, scheduled calls and routines.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Signal.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Routine.h"

using namespace gf;

namespace {

// Counts physics steps, so a test can compare them with the time that was advanced.
struct Counter : Behaviour {
  int fixed = 0;
  void fixedUpdate() override { ++fixed; }
};

TEST(TimeTest, FixedStepsFollowScaledTime) {
  Engine engine;
  auto* c = GameObject::create("c")->addComponent<Counter>();
  engine.advance(1.0);
  // Fifty steps in a second means a step of 0.02 s. Steps are run from whole frames, so one more
  // or less may fall inside the second.
  EXPECT_NEAR(c->fixed, 50, 1);
  engine.time().timeScale = 0;
  int before = c->fixed;
  engine.advance(1.0);
  EXPECT_EQ(c->fixed, before) << "time scale 0 freezes physics steps";
  // A frozen game still runs frames: the scaled delta is 0, while the unscaled one stays at a
  // sixtieth of a second.
  EXPECT_FLOAT_EQ(engine.time().deltaTime, 0);
  EXPECT_NEAR(engine.time().unscaledDeltaTime, 1.0 / 60, 1e-9);
}

TEST(TimeTest, InvokeRunsOnGameTimeAndCanBeCancelled) {
  Engine engine;
  auto* b = GameObject::create("b")->addComponent<Behaviour>();
  int fired = 0, cancelled = 0;
  // Both calls are due at the same moment, so only the cancel by name can explain why one fires
  // and the other does not.
  b->invoke("Open", 0.5f, [&] { ++fired; });
  b->invoke("Close", 0.5f, [&] { ++cancelled; });
  EXPECT_TRUE(b->isInvoking("Close"));
  b->cancelInvoke("Close");
  // The checks at 0.45 s and 0.55 s leave a few frames on both sides of the due time, so frame
  // rounding cannot decide the result.
  engine.advance(0.45);
  EXPECT_EQ(fired, 0);
  engine.advance(0.1);
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(cancelled, 0);
}

TEST(TimeTest, InvokeWaitsWhileTheGameIsPaused) {
  Engine engine;
  auto* b = GameObject::create("b")->addComponent<Behaviour>();
  int fired = 0;
  b->invoke("Later", 0.3f, [&] { ++fired; });
  engine.time().timeScale = 0;
  engine.advance(1.0);
  EXPECT_EQ(fired, 0) << "invokes run on game time";
  engine.time().timeScale = 1;
  // Only 0.35 s of game time has passed by now, enough for the 0.3 s delay; the frozen second
  // counted for nothing.
  engine.advance(0.35);
  EXPECT_EQ(fired, 1);
}

TEST(TimeTest, InvokeIsDroppedWithItsOwner) {
  Engine engine;
  GameObject* go = GameObject::create("b");
  auto* b = go->addComponent<Behaviour>();
  bool fired = false;
  b->invoke("Later", 0.2f, [&] { fired = true; });
  // The owner goes before the call is due at 0.2 s, and the 0.5 s that follow would have been
  // enough to fire it.
  destroy(go);
  engine.advance(0.5);
  EXPECT_FALSE(fired);
}

// Notes the game time after each of three half-second waits, so the list shows both how far the
// routine got and how long each wait took.
struct Blinker : Behaviour {
  std::vector<double> at;
  Routine blink() {
    for (int i = 0; i < 3; ++i) {
      co_await seconds(0.5);
      at.push_back(Engine::get().time().time);
    }
  }
  void start() override { startRoutine(blink()); }
};

TEST(TimeTest, RoutinesWaitOnGameTimeAndStopWithTheirOwner) {
  Engine engine;
  GameObject* go = GameObject::create("b");
  auto* b = go->addComponent<Blinker>();
  engine.advance(1.1);
  ASSERT_EQ(b->at.size(), 2u);
  // A wait ends on the first frame at or past its time, so the gap may be off by one frame.
  EXPECT_NEAR(b->at[1] - b->at[0], 0.5, 1.0 / 60 + 1e-9);
  b->setEnabled(false);
  b->setEnabled(true);
  // Two seconds would be plenty for the third wait. The size staying at 2 also shows that enabling
  // again does not call start() a second time.
  engine.advance(2);
  EXPECT_EQ(b->at.size(), 2u) << "disabling stops the routine for good";
}

TEST(TimeTest, RealtimeWaitRunsWhileGameTimeIsFrozen) {
  struct Waiter : Behaviour {
    bool done = false;
    Routine run() {
      // With a time scale of 0 a wait on game time would never end; this one counts unscaled time
      // and is over within the 0.5 s advanced.
      co_await secondsRealtime(0.3);
      done = true;
    }
    void start() override { startRoutine(run()); }
  };
  Engine engine;
  engine.time().timeScale = 0;
  auto* w = GameObject::create("w")->addComponent<Waiter>();
  engine.advance(0.5);
  EXPECT_TRUE(w->done);
}

TEST(TimeTest, SignalsSkipDestroyedSubscribers) {
  Engine engine;
  Signal<int> changed;
  GameObject* go = GameObject::create("listener");
  auto* b = go->addComponent<Behaviour>();
  int heard = 0;
  changed.subscribe(b, [&](int v) { heard += v; });
  changed.emit(2);
  destroy(go);
  // Runs a frame after the destroy, so the second emit meets a subscriber that is already gone;
  // had it been heard, the sum would be 7.
  engine.runFrame();
  changed.emit(5);
  EXPECT_EQ(heard, 2);
}

TEST(RandomTest, RangesHaveTheRightEnds) {
  Random::seed(7);
  bool sawLow = false, sawHigh = false;
  // With three possible values, 2000 draws make a missed end practically impossible, and the fixed
  // seed repeats the same draws in every run.
  for (int i = 0; i < 2000; ++i) {
    int v = Random::range(0, 3);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 3) << "the integer upper bound is exclusive";
    float f = Random::range(0.0f, 1.0f);
    ASSERT_GE(f, 0.0f);
    ASSERT_LE(f, 1.0f);
    sawLow |= v == 0;
    sawHigh |= v == 2;
  }
  EXPECT_TRUE(sawLow && sawHigh);
  EXPECT_EQ(Random::range(4, 4), 4) << "an empty range gives its lower end";
  Random::seed(11);
  int a = Random::range(0, 1000);
  Random::seed(11);
  EXPECT_EQ(Random::range(0, 1000), a) << "a seed repeats the sequence";
}

}  // namespace
