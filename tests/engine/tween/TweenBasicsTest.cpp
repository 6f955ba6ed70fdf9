// Single tweens: ease curves, timing, delays, loops, rotation modes, relative and from values.
#include <cmath>
#include <vector>

#include "engine/tween/TweenFixture.h"

using namespace gf;
using gf::testing::TweenTest;

namespace {

// One point on a curve: the progress t that goes in and the eased value that should come out.
struct EaseCase {
  Ease ease;
  float t;
  float expected;
};

TEST(TweenEase, EndPointsAndKnownValues) {
  const Ease all[] = {Ease::Linear,    Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, Ease::OutCubic,
                      Ease::InOutSine, Ease::InBack, Ease::OutBack, Ease::OutBounce, Ease::InOutCirc};
  for (Ease e : all) {
    EXPECT_EQ(evaluateEase(e, 0.0f), 0.0f) << static_cast<int>(e);
    EXPECT_EQ(evaluateEase(e, 1.0f), 1.0f) << static_cast<int>(e);
    // Progress outside 0..1 is clamped, so a frame that runs past the end of a tween still lands
    // exactly on its end value.
    EXPECT_EQ(evaluateEase(e, -0.5f), 0.0f) << static_cast<int>(e);
    EXPECT_EQ(evaluateEase(e, 1.5f), 1.0f) << static_cast<int>(e);
  }
  // The expected values follow from the formulas. OutQuad at 0.5 is 1 - 0.5 * 0.5 = 0.75, and
  // InOutQuad at 0.75 is 1 - 2 * 0.25 * 0.25 = 0.875. OutBounce has a row in each of two arcs: at
  // 0.2 it is 7.5625 * 0.04 = 0.3025, while 0.5 is already in the second. InBack and OutBack
  // mirror each other, so their values at 0.5 add up to 1.
  const EaseCase cases[] = {
      {Ease::Linear, 0.3f, 0.3f},           {Ease::InQuad, 0.5f, 0.25f},       {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutQuad, 0.25f, 0.125f},     {Ease::InOutQuad, 0.75f, 0.875f},  {Ease::OutCubic, 0.5f, 0.875f},
      {Ease::InOutSine, 0.5f, 0.5f},        {Ease::InBack, 0.5f, -0.0876975f}, {Ease::OutBack, 0.5f, 1.0876975f},
      {Ease::OutBounce, 0.5f, 0.765625f},   {Ease::OutBounce, 0.2f, 0.3025f},  {Ease::InOutCirc, 0.25f, 0.0669873f},
      {Ease::InOutCirc, 0.75f, 0.9330127f},
  };
  for (const auto& c : cases)
    EXPECT_NEAR(evaluateEase(c.ease, c.t), c.expected, 1e-5f) << static_cast<int>(c.ease) << " at " << c.t;
}

// Only the input is clamped, not the result: a setter driven by a Back curve must accept values a
// little outside the range between start and end.
TEST(TweenEase, BackCurvesOvershoot) {
  float lowest = 0, highest = 0;
  for (int i = 0; i <= 100; ++i) {
    lowest = std::min(lowest, evaluateEase(Ease::InBack, i / 100.0f));
    highest = std::max(highest, evaluateEase(Ease::OutBack, i / 100.0f));
  }
  EXPECT_NEAR(lowest, -0.1f, 0.005f);  // the usual 10% dip below the start
  EXPECT_NEAR(highest, 1.1f, 0.005f);
}

TEST_F(TweenTest, RunsOverItsDurationAndCompletesOnce) {
  int completions = 0;
  Tween t = doScale(tf(), 3.0f, 1.0f).setEase(Ease::Linear).onComplete([&] { ++completions; });
  EXPECT_NE(engine.system<TweenSystem>(), nullptr);  // added on demand
  run(0.5);
  // Halfway from 1 to 3. A single scale value drives x and y and leaves z alone.
  EXPECT_NEAR(tf().localScale().x, 2.0f, 1e-3f);
  EXPECT_NEAR(tf().localScale().y, 2.0f, 1e-3f);
  EXPECT_EQ(tf().localScale().z, 1.0f);
  EXPECT_TRUE(t.isPlaying());
  run(0.5);
  EXPECT_EQ(tf().localScale().x, 3.0f);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(t.isActive());
  // Runs on past the end to show that the callback does not fire again and that the finished tween
  // has left the system.
  run(1.0);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(Tweens::system().activeCount(), 0u);
}

TEST_F(TweenTest, DefaultEaseIsOutQuad) {
  // The returned handle is dropped at once, yet the tween runs on, so the system and not the
  // handle keeps it alive. At half time OutQuad gives 0.75, and 0.75 * 4 = 3.
  doLocalMoveX(tf(), 4.0f, 1.0f);
  run(0.5);
  EXPECT_NEAR(x(), 3.0f, 1e-3f);
}

TEST_F(TweenTest, ZeroDurationAppliesOnTheNextFrame) {
  bool done = false;
  doScale(tf(), 0.0f, 0.0f).onComplete([&] { done = true; });
  // Creating the tween changes nothing by itself; the value and the completion both come with the
  // next frame.
  EXPECT_EQ(tf().localScale().x, 1.0f);
  engine.runFrame();
  EXPECT_EQ(tf().localScale().x, 0.0f);
  EXPECT_TRUE(done);
}

TEST_F(TweenTest, StartValueIsCapturedAfterTheDelay) {
  int starts = 0;
  double startedAt = -1;
  doLocalMoveX(tf(), 10.0f, 0.5f).setDelay(0.5f).setEase(Ease::Linear).onStart([&] {
    ++starts;
    startedAt = Time::time();
  });
  run(0.25);
  EXPECT_EQ(x(), 0.0f);  // nothing moves during the delay
  EXPECT_EQ(starts, 0);
  tf().setLocalPosition({4, 0, 0});  // moved by someone else while waiting
  // Now at 0.75 s: the delay ended at 0.5 s, so the 0.5 s move is half done and x is 4 + (10 - 4)
  // / 2 = 7.
  run(0.5);
  EXPECT_EQ(starts, 1);
  EXPECT_NEAR(startedAt, 0.5, 1e-4);
  EXPECT_NEAR(x(), 7.0f, 1e-3f);  // halfway from 4, not from 0
  run(0.25);
  EXPECT_EQ(x(), 10.0f);
}

// One loop setup and the state expected after running for "at" seconds. A cycle lasts 1 s, so the
// whole part of "at" is the number of finished cycles; loops of -1 never end.
struct LoopCase {
  int loops;
  LoopType type;
  double at;
  float expected;
  bool active;
};

TEST_F(TweenTest, LoopsRestartAndYoyo) {
  const LoopCase cases[] = {
      {3, LoopType::Restart, 0.25, 0.25f, true}, {3, LoopType::Restart, 1.5, 0.5f, true},
      {3, LoopType::Restart, 2.75, 0.75f, true}, {3, LoopType::Restart, 3.5, 1.0f, false},
      {2, LoopType::Yoyo, 0.25, 0.25f, true},    {2, LoopType::Yoyo, 1.25, 0.75f, true},
      {2, LoopType::Yoyo, 1.75, 0.25f, true},    {2, LoopType::Yoyo, 2.5, 0.0f, false},
      {-1, LoopType::Yoyo, 10.25, 0.25f, true},  {-1, LoopType::Yoyo, 11.25, 0.75f, true},
      {-1, LoopType::Restart, 20.5, 0.5f, true},
  };
  for (const auto& c : cases) {
    // Each case starts from 0 again, because the tween takes its start value from wherever the
    // last case left the object.
    tf().setLocalPosition({0, 0, 0});
    int steps = 0;
    Tween t =
        doLocalMoveX(tf(), 1.0f, 1.0f).setEase(Ease::Linear).setLoops(c.loops, c.type).onStepComplete([&] { ++steps; });
    run(c.at);
    // A Yoyo tween runs back in its second cycle, so 1.25 s gives 0.75, and after two cycles it
    // rests at its start, 0. Restart rests at the end value, 1.
    EXPECT_NEAR(x(), c.expected, 2e-3f) << c.loops << " loops at " << c.at;
    EXPECT_EQ(t.isActive(), c.active) << c.loops << " loops at " << c.at;
    int wholeCycles = static_cast<int>(c.at);
    // Steps stop at the loop count: 3.5 s with 3 loops gives 3, while the endless case at 20.5 s
    // gives 20.
    EXPECT_EQ(steps, c.loops > 0 ? std::min(wholeCycles, c.loops) : wholeCycles);
    // Without this an endless tween would go on moving the same object during the next case.
    t.kill();
  }
}

TEST_F(TweenTest, YoyoMirrorsTheEaseOnTheWayBack) {
  doLocalMoveX(tf(), 1.0f, 1.0f).setEase(Ease::InQuad).setLoops(2, LoopType::Yoyo);
  run(0.25);
  float out = x();
  run(1.5);  // 1.75 s: as far from the end on the way back as 0.25 s was from the start
  // Both moments give 0.25 * 0.25 = 0.0625. If the way back were eased afresh from the far end, x
  // would be 1 - 0.75 * 0.75 = 0.4375 instead.
  EXPECT_NEAR(x(), out, 1e-3f);
}

TEST_F(TweenTest, RotationModes) {
  tf().setLocalRotation(350);
  doLocalRotate(tf(), 10, 1.0f).setEase(Ease::Linear);
  run(0.5);
  // From 350 to 10 the short way is 20 degrees up, so the middle is 360. The fmod makes 360 and 0
  // compare as the same angle.
  EXPECT_NEAR(std::fmod(tf().localRotation() + 360.0f, 360.0f), 0.0f, 1e-2f);  // through 0, not 180
  run(0.5);
  EXPECT_NEAR(std::fmod(tf().localRotation() + 360.0f, 360.0f), 10.0f, 1e-2f);

  // Beyond 360: from the current angle read within 0..360 straight to the value asked for.
  tf().setLocalRotation(370);
  doLocalRotate(tf(), 720, 1.0f, RotateMode::FastBeyond360).setEase(Ease::Linear);
  run(0.5);
  // 370 is read as 10, and halfway to 720 is 10 + 710 / 2 = 365. The end value is kept as 720 and
  // not wrapped to 0.
  EXPECT_NEAR(tf().localRotation(), 365.0f, 1e-2f);
  run(0.5);
  EXPECT_EQ(tf().localRotation(), 720.0f);
}

TEST_F(TweenTest, WorldRotationAndPositionUnderAParent) {
  GameObject* parent = GameObject::create("parent");
  parent->transform().setLocalPosition({5, 0, 0});
  parent->transform().setLocalRotation(30);
  tf().setParent(&parent->transform(), false);
  // Both tweens aim at world values and run together on one transform. Under a parent turned by
  // 30, a world angle of 90 means a local angle of 60.
  doRotate(tf(), 90, 0.5f);
  doMove(tf(), {1, 2, 0}, 0.5f);
  run(0.5);
  EXPECT_NEAR(tf().rotation(), 90.0f, 1e-3f);
  EXPECT_NEAR(tf().localRotation(), 60.0f, 1e-3f);
  EXPECT_NEAR(tf().position().x, 1.0f, 1e-4f);
  EXPECT_NEAR(tf().position().y, 2.0f, 1e-4f);
}

TEST_F(TweenTest, RelativeAndFrom) {
  tf().setLocalPosition({2, 0, 0});
  // The target counts as an offset from the start value: 2 + 3 = 5.
  doLocalMoveX(tf(), 3.0f, 0.5f).setRelative();
  run(0.5);
  EXPECT_EQ(x(), 5.0f);

  // from: jumps to the given value at once, then returns to where it stood.
  tf().setLocalScale({1, 1, 1});
  // from() applies its value when called, without waiting for the delay set before it; only the
  // way back to 1 waits.
  doScale(tf(), 0.0f, 0.5f).setDelay(0.5f).from();
  EXPECT_EQ(tf().localScale().x, 0.0f);
  run(0.25);
  EXPECT_EQ(tf().localScale().x, 0.0f);  // still waiting out the delay
  run(0.75);
  EXPECT_EQ(tf().localScale().x, 1.0f);
}

TEST_F(TweenTest, GenericValuesThroughGetterAndSetter) {
  // The getters and setters hold references to these locals, so they must outlive the tweens; the
  // longest one ends after 1 s, within the time run here.
  float alpha = 0;
  Color colour = Color::white();
  Vec2 anchored{0, 0};
  tweenFloat(
      go, [&] { return alpha; }, [&](float a) { alpha = a; }, 1.0f, 0.5f)
      .setEase(Ease::Linear);
  tweenColor(
      go, [&] { return colour; }, [&](Color c) { colour = c; }, Color(1, 0, 0, 1), 0.5f)
      .setEase(Ease::Linear);
  tweenVec2(
      go, [&] { return anchored; }, [&](Vec2 v) { anchored = v; }, Vec2{10, -10}, 1.0f)
      .setEase(Ease::Linear);
  // The first two tweens are half done by now, but the third lasts 1 s and is only a quarter
  // through, hence 2.5 of 10.
  run(0.25);
  EXPECT_NEAR(alpha, 0.5f, 1e-3f);
  EXPECT_NEAR(colour.g, 0.5f, 1e-3f);
  EXPECT_EQ(colour.r, 1.0f);
  EXPECT_NEAR(anchored.x, 2.5f, 1e-3f);
  run(0.75);
  EXPECT_EQ(alpha, 1.0f);
  EXPECT_EQ(colour, Color(1, 0, 0, 1));
  EXPECT_EQ(anchored, (Vec2{10, -10}));
}

TEST_F(TweenTest, DelayedCallWaitsItsDelay) {
  int calls = 0;
  delayedCall(0.5f, [&] { ++calls; });
  // Checks at 0.45 s and 0.55 s, a few frames before and after the due time, so that rounding to
  // frames does not matter.
  run(0.45);
  EXPECT_EQ(calls, 0);
  run(0.1);
  EXPECT_EQ(calls, 1);
}

}  // namespace
