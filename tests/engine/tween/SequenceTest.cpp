// Sequences: placement of appended, joined and inserted tweens, intervals and callbacks, start
// values captured when each step is reached, loops, nesting and control.
#include <vector>

#include "engine/tween/TweenFixture.h"

using namespace gf;
using gf::testing::TweenTest;

namespace {

class TweenSequenceTest : public TweenTest {
 protected:
  GameObject* second = GameObject::create("second");
  Transform& t2() { return second->transform(); }
};

TEST_F(TweenSequenceTest, AppendJoinInsertAndCallbacks) {
  std::vector<std::pair<const char*, double>> calls;
  auto mark = [&](const char* what) { return [&calls, what] { calls.push_back({what, Time::time()}); }; };
  Sequence s = sequence();
  s.append(doLocalMoveX(tf(), 1.0f, 1.0f).setEase(Ease::Linear))       // 0..1
      .join(doLocalMoveY(tf(), 1.0f, 0.5f).setEase(Ease::Linear))      // 0..0.5
      .append(doLocalMoveX(tf(), 3.0f, 1.0f).setEase(Ease::Linear))    // 1..2
      .insert(0.5f, doScaleX(t2(), 2.0f, 0.5f).setEase(Ease::Linear))  // 0.5..1
      .insertCallback(0.25f, mark("quarter"))
      .appendCallback(mark("end"))  // at 2
      .onComplete(mark("complete"));
  EXPECT_DOUBLE_EQ(s.length(), 2.0);
  EXPECT_EQ(Tweens::system().activeCount(), 1u);  // the nested tweens belong to the sequence

  run(0.25);
  EXPECT_NEAR(x(), 0.25f, 1e-3f);
  EXPECT_NEAR(tf().localPosition().y, 0.5f, 1e-3f);
  EXPECT_EQ(t2().localScale().x, 1.0f);  // inserted step not reached yet
  run(0.5);                              // 0.75
  EXPECT_EQ(tf().localPosition().y, 1.0f);
  EXPECT_NEAR(t2().localScale().x, 1.5f, 1e-3f);
  run(0.75);                      // 1.5
  EXPECT_NEAR(x(), 2.0f, 1e-3f);  // second x step started from 1, where the first ended
  EXPECT_EQ(t2().localScale().x, 2.0f);
  EXPECT_TRUE(s.isActive());
  run(0.5);  // 2.0
  EXPECT_EQ(x(), 3.0f);
  EXPECT_FALSE(s.isActive());
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_STREQ(calls[0].first, "quarter");
  EXPECT_NEAR(calls[0].second, 0.25, 1e-4);
  EXPECT_STREQ(calls[1].first, "end");
  EXPECT_STREQ(calls[2].first, "complete");
  EXPECT_NEAR(calls[2].second, 2.0, 1e-4);
}

TEST_F(TweenSequenceTest, IntervalsShiftAndExtendTheTimeline) {
  double doneAt = -1;
  Sequence s = sequence();
  s.append(doLocalMoveX(tf(), 1.0f, 0.5f).setEase(Ease::Linear))
      .prependInterval(0.5f)  // the move now runs 0.5..1
      .appendInterval(0.5f)   // and the sequence ends at 1.5
      .onComplete([&] { doneAt = Time::time(); });
  EXPECT_DOUBLE_EQ(s.length(), 1.5);
  run(0.5);
  EXPECT_NEAR(x(), 0.0f, 1e-4f);
  run(0.25);
  EXPECT_NEAR(x(), 0.5f, 1e-3f);
  run(0.25);
  EXPECT_EQ(x(), 1.0f);
  EXPECT_TRUE(s.isActive());
  run(0.5);
  EXPECT_NEAR(doneAt, 1.5, 1e-4);
}

TEST_F(TweenSequenceTest, StepsCaptureStartValuesWhenReached) {
  // A coin flight: pop to scale 1 at once, fly out, hold (a move to the same point), fly home.
  tf().setLocalScale({0, 0, 1});
  tf().setPosition({10, 10, 0});
  bool arrived = false;
  sequence()
      .appendInterval(0.0f)
      .append(doScale(tf(), 1.0f, 0.0f))
      .append(doMove(tf(), {20, 10, 0}, 0.25f).setEase(Ease::Linear))
      .append(doMove(tf(), {20, 10, 0}, 0.5f))
      .append(doMove(tf(), {0, 0, 0}, 0.5f).setEase(Ease::Linear))
      .onComplete([&] { arrived = true; });
  engine.runFrame();
  EXPECT_EQ(tf().localScale().x, 1.0f);
  run(0.5);
  EXPECT_NEAR(tf().position().x, 20.0f, 1e-3f);  // holding
  run(0.5);  // 61 frames: the hold ended at 0.75, so 16 frames of the 30 home from (20, 10)
  EXPECT_NEAR(tf().position().x, 20.0f * 14 / 30, 1e-3f);
  EXPECT_NEAR(tf().position().y, 10.0f * 14 / 30, 1e-3f);
  run(0.25);
  EXPECT_TRUE(arrived);
  EXPECT_EQ(tf().position(), (Vec3{0, 0, 0}));
}

TEST_F(TweenSequenceTest, RestartLoopsRewindAndReplay) {
  int steps = 0, callbacks = 0;
  Sequence s = sequence();
  s.append(doScaleX(tf(), 2.0f, 1.0f).setEase(Ease::Linear))
      .append(doScaleX(tf(), 3.0f, 1.0f).setEase(Ease::Linear))
      .insertCallback(0.5f, [&] { ++callbacks; })
      .setLoops(2)
      .onStepComplete([&] { ++steps; });
  run(1.5);
  EXPECT_NEAR(tf().localScale().x, 2.5f, 1e-3f);
  run(1.0);  // 2.5 s: second cycle, halfway through the first step again
  EXPECT_NEAR(tf().localScale().x, 1.5f, 1e-3f);
  EXPECT_EQ(steps, 1);
  EXPECT_EQ(callbacks, 2);
  run(1.5);
  EXPECT_EQ(tf().localScale().x, 3.0f);
  EXPECT_EQ(steps, 2);
  EXPECT_FALSE(s.isActive());
}

TEST_F(TweenSequenceTest, EndlessPulseKeepsItsShape) {
  // Wait 1 s, 1 -> 1.1 -> 1 twice; loops forever under an id.
  Sequence s = sequence();
  s.appendInterval(1.0f)
      .append(doScale(tf(), 1.1f, 0.2f))
      .append(doScale(tf(), 1.0f, 0.2f))
      .append(doScale(tf(), 1.1f, 0.2f))
      .append(doScale(tf(), 1.0f, 0.2f))
      .setLoops(-1)
      .setId("Focus");
  EXPECT_NEAR(s.length(), 1.8, 1e-6);
  for (int cycle = 0; cycle < 5; ++cycle) {
    run(0.5);
    EXPECT_NEAR(tf().localScale().x, 1.0f, 1e-4f) << cycle;  // resting part of every cycle
    run(0.7);
    EXPECT_NEAR(tf().localScale().x, 1.1f, 1e-4f) << cycle;  // top of the first pulse
    run(0.6);
  }
  Tweens::kill("Focus");
  EXPECT_FALSE(s.isActive());
}

TEST_F(TweenSequenceTest, YoyoPlaysBackwards) {
  int callbacks = 0;
  sequence()
      .append(doLocalMoveX(tf(), 1.0f, 1.0f).setEase(Ease::Linear))
      .append(doLocalMoveX(tf(), 2.0f, 1.0f).setEase(Ease::Linear))
      .insertCallback(1.5f, [&] { ++callbacks; })
      .setLoops(2, LoopType::Yoyo);
  run(1.5);
  EXPECT_NEAR(x(), 1.5f, 1e-3f);
  run(1.0);  // 2.5: on the way back
  EXPECT_NEAR(x(), 1.5f, 1e-3f);
  run(1.0);  // 3.5
  EXPECT_NEAR(x(), 0.5f, 1e-3f);
  EXPECT_EQ(callbacks, 2);  // passed going out and coming back
  run(1.0);
  EXPECT_EQ(x(), 0.0f);
}

TEST_F(TweenSequenceTest, DelayNestingAndUnscaledClock) {
  // A wobble sequence joined at 0 into a main sequence that starts with 1.5 s of wait and plays
  // after a 1 s delay; the main sequence runs on unscaled time. Steps are 0.15 s = 9 frames.
  Sequence wobble = sequence();
  for (float z : {5.0f, -5.0f, 5.0f, -5.0f, 0.0f}) wobble.append(doLocalRotate(tf(), z, 0.15f).setEase(Ease::Linear));
  Sequence main = sequence();
  main.prependInterval(1.5f).join(wobble).setDelay(1.0f).setUpdate(true).setLoops(-1).setId("Offer");
  EXPECT_NEAR(main.length(), 1.5, 1e-6);
  EXPECT_EQ(Tweens::system().activeCount(), 1u);
  EXPECT_TRUE(Tweens::isTweening(go));  // through the nested sequence
  Time::setTimeScale(0);
  engine.runFrames(59);
  EXPECT_EQ(tf().localRotation(), 0.0f);
  engine.runFrames(4);  // 3 frames into the first step
  EXPECT_NEAR(tf().localRotation(), 5.0f / 3, 1e-3f);
  engine.runFrames(6);
  EXPECT_NEAR(tf().localRotation(), 5.0f, 1e-3f);
  engine.runFrames(9);
  EXPECT_NEAR(tf().localRotation(), -5.0f, 1e-3f);
  engine.runFrames(90);  // same place in the second cycle: rewound, then replayed
  EXPECT_NEAR(tf().localRotation(), -5.0f, 1e-3f);
  engine.runFrames(81);  // third cycle, 0.15 s in
  EXPECT_NEAR(tf().localRotation(), 5.0f, 1e-3f);
  Tweens::kill("Offer");
  EXPECT_FALSE(Tweens::isTweening(go));
}

TEST_F(TweenSequenceTest, PauseKillAndCallbacksThatChangeTheSequence) {
  int late = 0;
  Sequence s = sequence();
  s.append(doLocalMoveX(tf(), 1.0f, 1.0f).setEase(Ease::Linear))
      .insertCallback(0.5f, [&] { Tweens::pause("Seq"); })
      .append(doLocalMoveX(tf(), 2.0f, 1.0f).setEase(Ease::Linear))
      .insertCallback(1.5f, [&] { Tweens::kill("Seq"); })
      .appendCallback([&] { ++late; })
      .setId("Seq");
  run(1.0);
  EXPECT_NEAR(x(), 0.5f, 1e-3f);  // paused itself at 0.5
  EXPECT_TRUE(s.isActive());
  s.play();
  run(1.5);
  EXPECT_NEAR(x(), 1.5f, 1e-3f);  // killed itself at 1.5
  EXPECT_FALSE(s.isActive());
  EXPECT_EQ(late, 0);

  // kill(true) from a nested tween's callback completes the whole sequence once.
  int completions = 0;
  Sequence s2 = sequence();
  s2.append(doLocalMoveX(tf(), 5.0f, 0.5f).onComplete([&] { Tweens::kill("S2", true); }))
      .append(doLocalMoveX(tf(), 9.0f, 0.5f))
      .setId("S2")
      .onComplete([&] { ++completions; });
  run(1.0);
  EXPECT_EQ(x(), 9.0f);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenSequenceTest, RefusesToHoldItself) {
  Sequence a = sequence(), b = sequence();
  a.append(doLocalMoveX(tf(), 1.0f, 0.5f));
  b.append(a);
  a.append(b);  // would make a loop of ownership: ignored
  a.append(a);
  b.append(a);  // already placed
  EXPECT_NEAR(b.length(), 0.5, 1e-6);
  run(0.5);
  EXPECT_EQ(x(), 1.0f);
  EXPECT_FALSE(b.isActive());
}

TEST_F(TweenSequenceTest, RunningSequenceOfColourStepsEachFadingBack) {
  // Each step turns one dot red; its completion starts a separate fade back. Loops forever.
  std::vector<Color> dots(4, Color::white());
  Sequence s = sequence();
  for (size_t i = 0; i < dots.size(); ++i) {
    Color* d = &dots[i];
    auto get = [d] { return *d; };
    auto set = [d](Color c) { *d = c; };
    s.append(tweenColor(go, get, set, Color(1, 0, 0, 1), 0.2f).onComplete([=, this] {
      tweenColor(go, get, set, Color::white(), 0.2f);
    }));
  }
  s.setLoops(-1).setId("Dots");
  run(0.25);
  // The fade back was started by the first step's completion and runs from the next frame.
  EXPECT_NEAR(dots[0].g, evaluateEase(Ease::OutQuad, 3.0f / 12), 1e-3f);
  EXPECT_NEAR(dots[1].g, 1.0f - evaluateEase(Ease::OutQuad, 3.0f / 12), 1e-3f);  // lighting up
  EXPECT_EQ(dots[2], Color::white());
  run(0.65);  // 0.9: the loop came round and lights the first dot again
  EXPECT_NEAR(dots[0].g, 1.0f - evaluateEase(Ease::OutQuad, 0.5f), 1e-3f);
  EXPECT_EQ(dots[2], Color::white());
  Tweens::kill("Dots");
  Color held = dots[0];
  run(1.0);
  EXPECT_EQ(dots[0], held);  // the step in progress stops where it was
  for (size_t i = 1; i < dots.size(); ++i) EXPECT_EQ(dots[i], Color::white()) << i;
}

}  // namespace
