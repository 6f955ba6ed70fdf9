#pragma once
// What becomes of a level, raised by the game where it happens and heard above the folders that
// raise it, so they need not know who listens: the analytics service (SDKManager) books a
// progression record of each start and give-up, the game canvas offers the retry of a lost level
// and opens the level-complete panel of a won one.
#include "engine/core/Signal.h"

namespace glassfall {

struct LevelEvents {
  static inline gf::Signal<int> started;  // the level's number
  static inline gf::Signal<int> failed;
  static inline gf::Signal<> lost;         // every glass stands still and no ball is left
  static inline gf::Signal<int> won;       // the stars the win gives
  static inline gf::Signal<> completeDue;  // the won level's panel is due
};

}  // namespace glassfall
