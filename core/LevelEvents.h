#pragma once
// A level's start and its giving-up, raised by the game where they happen and heard by the
// analytics service (SDKManager books a progression record of each), which sits above the
// folders that raise them: they need not know who listens.
#include "engine/core/Signal.h"

namespace glassfall {

struct LevelEvents {
  static inline gf::Signal<int> started;  // the level's number
  static inline gf::Signal<int> failed;
};

}  // namespace glassfall
