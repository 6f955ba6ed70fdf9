// Lines and particle bursts: where they draw, how particles move and when they end.
#include "engine/core/Random.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleBurst.h"
#include "engine/render/RenderFixture.h"

using namespace gf;
using namespace gftest;

namespace {

// Draws lines and particle bursts through the fixture's real renderer and reads back single pixels
// at world points. At 40 pixels a unit, colours set from the Pixel constants can be compared
// directly with what lands on screen. The burst tests remove the randomness that matters by giving
// minimum and maximum the same value, so a particle's place can be computed by hand after a known
// number of frames.
class RenderEffectsTest : public RenderFixture {};

TEST_F(RenderEffectsTest, LineCoversItsPointsAtItsWidthInWorldOrLocalSpace) {
  GameObject* go = GameObject::create("rope");
  go->transform().setPosition({0, -3, 0});
  auto* world = go->addComponent<LineRenderer>();
  world->points = {{-2, 1}, {0, 1}, {0, 3}};
  world->width = 0.2f;
  world->color = {kRed.r / 255.0f, kRed.g / 255.0f, kRed.b / 255.0f, 1};
  auto* local = GameObject::create("hook")->addComponent<LineRenderer>();
  local->gameObject()->transform().setPosition({1, -3, 0});
  local->useWorldSpace = false;
  local->points = {{0, 0}, {1, 0}};
  local->width = 0.2f;
  local->color = {kBlue.r / 255.0f, kBlue.g / 255.0f, kBlue.b / 255.0f, 1};
  frame();
  EXPECT_TRUE(near(pixelAt({-1, 1}), kRed)) << "world points ignore the transform";
  EXPECT_TRUE(near(pixelAt({-1, 1.07f}), kRed));
  // The line lies at y 1 and is 0.2 wide, so it covers 0.9 to 1.1: 1.07 is inside and 1.2 outside.
  EXPECT_TRUE(near(pixelAt({-1, 1.2f}), kSky)) << "half the width on each side";
  EXPECT_TRUE(near(pixelAt({0, 2}), kRed));
  EXPECT_TRUE(near(pixelAt({0.03f, 1.03f}), kRed)) << "the corner is filled";
  EXPECT_TRUE(near(pixelAt({1.5f, -3}), kBlue)) << "local points follow the transform";
  // The local line would cross this point if its points were taken as world positions.
  EXPECT_TRUE(near(pixelAt({0.5f, 0}), kSky));
}

TEST_F(RenderEffectsTest, BurstFliesFallsFadesAndEnds) {
  Random::seed(7);
  GameObject* go = GameObject::create("confetti");
  go->transform().setPosition({0, 1, 0});
  auto* burst = go->addComponent<ParticleBurst>();
  burst->count = 40;
  burst->speedMin = burst->speedMax = 3;
  burst->direction = 90;
  burst->spread = 0;  // straight up
  burst->lifetimeMin = burst->lifetimeMax = 0.5f;
  burst->gravity = {0, -6};
  burst->destroyWhenDone = true;
  burst->startColor = {kGreen.r / 255.0f, kGreen.g / 255.0f, kGreen.b / 255.0f, 1};
  burst->endColor = burst->startColor;
  burst->startSize = burst->endSize = 0.3f;
  burst->sizeJitter = 0;
  // Tells whether the object still exists, so the end of the test need not touch burst, which goes
  // with it.
  Ref<GameObject> alive(go);

  frame();  // start emits
  // Stops the test here if nothing was emitted, as particles()[0] is read below.
  ASSERT_EQ(burst->particles().size(), 40u);
  engine.runFrames(14);
  // Up at 3 units/s against 6 units/s² of gravity: the top is 0.75 units up, at 0.5 s.
  const float t = 15 / 60.0f;
  // At t = 0.25 this is 1 + 0.75 - 0.1875 = 1.5625.
  float expectY = 1 + 3 * t - 0.5f * 6 * t * t;
  EXPECT_NEAR(burst->particles()[0].position.y, expectY, 0.03f);
  EXPECT_NEAR(burst->particles()[0].position.x, 0, 1e-4f);
  EXPECT_TRUE(near(pixelAt({0, expectY}), kGreen)) << str(pixelAt({0, expectY}));

  // That makes 35 frames, or 0.58 s, past the 0.5 s lifetime with a few frames to spare for the
  // removal.
  engine.runFrames(20);
  EXPECT_FALSE(alive) << "the object goes when its last particle dies";
}

TEST_F(RenderEffectsTest, BurstWithMissingSpriteDrawsNothingAndPaletteTintsParticles) {
  Random::seed(3);
  auto* missing = GameObject::create("shards")->addComponent<ParticleBurst>();
  missing->spriteName = "No/such_sprite";
  missing->speedMin = missing->speedMax = 0;
  // Without speed or gravity the particles stay at their object, so one pixel there is enough to
  // judge them.
  missing->gravity = {};
  auto* confetti = GameObject::create("confetti")->addComponent<ParticleBurst>();
  confetti->gameObject()->transform().setPosition({0, 3, 0});
  confetti->speedMin = confetti->speedMax = 0;
  confetti->gravity = {};
  confetti->palette = {{kBlue.r / 255.0f, kBlue.g / 255.0f, kBlue.b / 255.0f, 1}};
  confetti->endColor = Color::white();
  confetti->startSize = confetti->endSize = 0.5f;
  confetti->sizeJitter = 0;
  engine.runFrames(2);
  // Shows that the burst is running, so the sky pixel below comes from the missing sprite and not
  // from a burst that did not start.
  EXPECT_TRUE(missing->isPlaying());
  EXPECT_TRUE(near(pixelAt({0, 0}), kSky));
  EXPECT_TRUE(near(pixelAt({0, 3}), kBlue)) << str(pixelAt({0, 3}));
}

}  // namespace
