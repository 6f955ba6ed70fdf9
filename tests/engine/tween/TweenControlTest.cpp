// Controlling running tweens: ids, targets, pause, kill (with and without completing), time
// scale, dead targets, and changes made from inside callbacks.
#include <string>
#include <vector>

#include "engine/tween/TweenFixture.h"

using namespace gf;
using gf::testing::TweenTest;

namespace {

TEST_F(TweenTest, KillPauseAndPlayById) {
  GameObject* other = GameObject::create("other");
  bool completed = false;
  doLocalMoveX(tf(), 1.0f, 1.0f).setEase(Ease::Linear).setId("Open").onComplete([&] { completed = true; });
  doLocalMoveX(other->transform(), 1.0f, 1.0f).setEase(Ease::Linear).setId("Other");
  run(0.25);
  EXPECT_EQ(Tweens::pause("Open"), 1);
  run(0.25);
  EXPECT_NEAR(x(), 0.25f, 1e-3f);  // held while paused
  EXPECT_TRUE(Tweens::isTweening(go));
  EXPECT_FALSE(Tweens::isTweening(go, true));
  EXPECT_NEAR(other->transform().localPosition().x, 0.5f, 1e-3f);
  EXPECT_EQ(Tweens::play("Open"), 1);
  run(0.25);
  EXPECT_NEAR(x(), 0.5f, 1e-3f);

  EXPECT_EQ(Tweens::kill("Open"), 1);
  run(1.0);
  EXPECT_NEAR(x(), 0.5f, 1e-3f);  // stays where it was stopped
  EXPECT_FALSE(completed);        // a plain kill runs no callback
  EXPECT_FALSE(Tweens::isTweening("Open"));
  EXPECT_EQ(Tweens::kill("Open"), 0);
  EXPECT_EQ(other->transform().localPosition().x, 1.0f);
}

TEST_F(TweenTest, KillWithCompleteJumpsToTheEnd) {
  int completions = 0;
  doLocalMoveX(tf(), 8.0f, 1.0f).setDelay(0.5f).setId("Fly").onComplete([&] { ++completions; });
  run(0.25);  // still in its delay: the start value is captured by the jump
  EXPECT_EQ(Tweens::kill("Fly", true), 1);
  EXPECT_EQ(x(), 8.0f);
  EXPECT_EQ(completions, 1);
  run(1.0);
  EXPECT_EQ(completions, 1);

  // Endless loops have no end to jump to: they just stop.
  doLocalMoveX(tf(), 0.0f, 1.0f).setLoops(-1).setId("Bob");
  run(0.5);
  float stoppedAt = x();
  Tweens::kill("Bob", true);
  run(0.5);
  EXPECT_EQ(x(), stoppedAt);
}

TEST_F(TweenTest, ByTargetCoversTheObjectAndItsTransform) {
  doScale(tf(), 2.0f, 1.0f);
  EXPECT_TRUE(Tweens::isTweening(go));
  EXPECT_TRUE(Tweens::isTweening(&tf()));
  GameObject* other = GameObject::create("other");
  EXPECT_FALSE(Tweens::isTweening(other));
  EXPECT_EQ(Tweens::pauseTarget(go), 1);
  run(0.5);
  EXPECT_EQ(tf().localScale().x, 1.0f);
  EXPECT_EQ(Tweens::playTarget(go), 1);
  run(0.25);
  EXPECT_GT(tf().localScale().x, 1.0f);
  EXPECT_EQ(Tweens::killTarget(go), 1);
  EXPECT_FALSE(Tweens::isTweening(go));
  run(1.0);
  EXPECT_LT(tf().localScale().x, 2.0f);
}

TEST_F(TweenTest, KillAll) {
  for (int i = 0; i < 5; ++i) doLocalMoveX(tf(), 1.0f + i, 1.0f);
  sequence().append(doScale(tf(), 2.0f, 1.0f));
  EXPECT_EQ(Tweens::killAll(), 6);
  run(0.5);
  EXPECT_EQ(x(), 0.0f);
  EXPECT_EQ(Tweens::system().activeCount(), 0u);
}

TEST_F(TweenTest, UnscaledRunsWhileTimeScaleIsZeroAndScaledFreezes) {
  GameObject* other = GameObject::create("scaled");
  Transform& frozen = other->transform();
  doLocalMoveX(tf(), 1.0f, 0.5f).setEase(Ease::Linear).setUpdate(true);
  doLocalMoveX(frozen, 1.0f, 0.5f).setEase(Ease::Linear);
  Time::setTimeScale(0);
  run(0.25);
  EXPECT_NEAR(x(), 0.5f, 1e-3f);
  EXPECT_EQ(frozen.localPosition().x, 0.0f);
  run(0.25);
  EXPECT_EQ(x(), 1.0f);
  EXPECT_EQ(frozen.localPosition().x, 0.0f);
  Time::setTimeScale(1);
  run(0.25);
  EXPECT_NEAR(frozen.localPosition().x, 0.5f, 1e-3f);

  // A scaled delay waits on game time too.
  int calls = 0;
  Time::setTimeScale(0);
  delayedCall(0.1f, [&] { ++calls; });
  run(1.0);
  EXPECT_EQ(calls, 0);
  Time::setTimeScale(0.5f);
  run(0.25);
  EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, DeadTargetIsDroppedQuietly) {
  int writes = 0;
  bool completed = false;
  GameObject* victim = GameObject::create("victim");
  Transform* vt = &victim->transform();
  doScale(*vt, 2.0f, 1.0f).onComplete([&] { completed = true; });
  tweenFloat(
      victim, [] { return 0.0f; }, [&](float) { ++writes; }, 1.0f, 1.0f);
  run(0.25);
  destroy(victim);
  engine.runFrame();  // the destroy lands at the end of this frame
  int writesBefore = writes;
  EXPECT_GT(writesBefore, 0);
  run(1.0);
  EXPECT_EQ(writes, writesBefore);  // the setter is never called after the target died
  EXPECT_FALSE(completed);
  EXPECT_FALSE(Tweens::isTweening(victim));  // the handle is stale; only compared, never followed
  EXPECT_EQ(Tweens::system().activeCount(), 0u);
}

TEST_F(TweenTest, DeadTargetInsideASequenceIsSkipped) {
  GameObject* victim = GameObject::create("victim");
  bool done = false;
  sequence()
      .append(doScale(victim->transform(), 2.0f, 0.5f))
      .join(doLocalMoveX(tf(), 1.0f, 0.5f).setEase(Ease::Linear))
      .append(doLocalMoveX(tf(), 2.0f, 0.5f).setEase(Ease::Linear))
      .onComplete([&] { done = true; });
  run(0.25);
  destroy(victim);
  run(1.0);
  EXPECT_TRUE(done);
  EXPECT_EQ(x(), 2.0f);
}

TEST_F(TweenTest, KillFromInsideOwnCallbacks) {
  // kill by id from its own onComplete, and a new tween started from it.
  int completions = 0;
  doLocalMoveX(tf(), 1.0f, 0.25f).setId("Self").onComplete([&] {
    ++completions;
    Tweens::kill("Self");
    doLocalMoveX(tf(), 0.0f, 0.5f).setId("Next");
  });
  run(0.5);
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(Tweens::isTweening("Next"));
  run(0.5);
  EXPECT_EQ(x(), 0.0f);

  // complete-kill from its own onUpdate: ends exactly once, at the end value.
  int ends = 0;
  Tween t;
  t = doScale(tf(), 4.0f, 1.0f).onUpdate([&] { t.kill(true); }).onComplete([&] { ++ends; });
  engine.runFrame();
  EXPECT_EQ(tf().localScale().x, 4.0f);
  EXPECT_EQ(ends, 1);
  run(0.5);
  EXPECT_EQ(ends, 1);

  // killAll from a callback while other tweens are mid-update.
  for (int i = 0; i < 3; ++i) doLocalMoveX(tf(), 5.0f, 1.0f);
  doScale(tf(), 1.0f, 0.1f).onComplete([] { Tweens::killAll(); });
  run(0.5);
  EXPECT_EQ(Tweens::system().activeCount(), 0u);
}

TEST_F(TweenTest, ChainedPressAnimationOnUnscaledTime) {
  // Press: down over 0.1 s, back over 0.1 s, a zero-length step after 0.1 s, then the action,
  // all while the game is paused.
  Time::setTimeScale(0);
  bool acted = false;
  double actedAt = 0;
  Transform& b = tf();
  doScale(b, 0.9f, 0.1f).setUpdate(true).onComplete([&] {
    doScale(b, 1.0f, 0.1f).setUpdate(true).onComplete([&] {
      doScale(b, 1.0f, 0.0f).setDelay(0.1f).setUpdate(true).onComplete([&] {
        acted = true;
        actedAt = Time::unscaledTime();
      });
    });
  });
  run(0.1);
  EXPECT_NEAR(b.localScale().x, 0.9f, 1e-4f);
  EXPECT_TRUE(Tweens::isTweening(go));
  run(0.5);
  EXPECT_TRUE(acted);
  EXPECT_NEAR(actedAt, 0.3, 0.04);  // each step starts on the frame after the last one ended
  EXPECT_EQ(b.localScale().x, 1.0f);
  EXPECT_FALSE(Tweens::isTweening(go));
}

TEST(TweenHandle, OutlivesTheEngineAndIgnoresCalls) {
  Tween kept;
  {
    Engine engine;
    GameObject* g = GameObject::create("g");
    kept = doScale(g->transform(), 2.0f, 1.0f).onComplete([] { FAIL() << "never completes"; });
    engine.runFrames(3);
    EXPECT_TRUE(kept.isActive());
  }
  EXPECT_FALSE(kept.isActive());
  kept.setId("late").setDelay(1).kill(true);  // no engine, no target: nothing to do, no crash
  Tween empty;
  empty.setLoops(3).complete();
  EXPECT_FALSE(empty.valid());
}

}  // namespace
