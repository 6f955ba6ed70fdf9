#pragma once
// A fresh headless engine (1/60 s frames) with one object to animate.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/Tweens.h"

namespace gf::testing {

class TweenTest : public ::testing::Test {
 protected:
  // Frames of 1/60 s for `seconds` of time.
  void run(double seconds) { engine.runFrames(static_cast<int>(seconds * 60.0 + 0.5)); }
  Transform& tf() { return go->transform(); }
  float x() { return tf().localPosition().x; }

  Engine engine;
  GameObject* go = GameObject::create("tweened");
};

}  // namespace gf::testing
