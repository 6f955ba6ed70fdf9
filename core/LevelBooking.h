#pragma once
// What finishing a level earns, written as one booking: the coins for stars above the level's
// best, the new best, the next level unlocked and made current. The key/value store and the
// progress file take it all or nothing (LevelProgress::change), so a crash at any instant leaves
// the state before the win or after it, and a level's stars are never paid twice.
namespace gf {
class KeyValueStore;
}

namespace glassfall {

class LevelProgress;

struct LevelBooking {
  int reward = 0;     // coins credited
  int nextLevel = 1;  // the stored "CurrentLevel" afterwards

  // `level` was won with `stars` (0 or less pays nothing). Without progress nothing can remember
  // the best, so nothing is paid; a level the progress has no entry for is paid nothing either.
  // `sceneCount` wraps the current level back to 1 after the last scene; `totalLevel` bounds the
  // unlock.
  static LevelBooking book(LevelProgress* progress, gf::KeyValueStore& store, int level, int stars, int sceneCount,
                           int totalLevel);
};

}  // namespace glassfall
