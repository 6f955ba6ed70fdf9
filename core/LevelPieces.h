#pragma once
// What the level's rules (the game manager and the level control) read of the pieces they judge.
// The pieces live in pieces/, above the rules; each is one of these, so the rules need not know
// their classes.
#include "engine/scene/Component.h"

namespace glassfall {

// A ball or a moving object, which counts as at rest once it has touched the ground.
class GroundedPiece : public gf::Behaviour {
 public:
  bool Grounded = false;
};

// A wine glass.
class GlassPiece : public gf::Behaviour {
 public:
  bool walled = false;     // held against a side wall: not at rest, however still
  bool BossGlass = false;  // a face glass

  // True once its rim has been taken.
  virtual bool broken() const = 0;
};

}  // namespace glassfall
