#pragma once
// Plays the game from its stored current level as a player would, with every level's recorded
// drops: Play on the home screen, the drops (Retry and again when they lose, up to three tries),
// the level-complete ceremony, Next, and so on, until a level is not won, Next has no level to
// load (the last one shipped so far), or the last level of the game sends the player back to
// level 1. Nothing is drawn; the booted game must be at home.
#include <functional>
#include <string>
#include <vector>

namespace glassfall {

struct PlaythroughLevel {
  int level = 0;
  bool won = false;
  int stars = 0;  // of a win
  int ballsDropped = 0;
  double seconds = 0;  // game time from the level's (last) load to its decision
  int attempts = 1;    // a lost level is retried, as a player would, up to three times
};

struct PlaythroughReport {
  std::vector<PlaythroughLevel> levels;  // in the order played
  int currentLevel = 0;                  // stored "CurrentLevel" at the end
  int stars = 0;                         // best stars over all levels in the progress file
  bool finishedGame = false;             // the last level of the game was won and play went back to 1
  std::string stoppedBecause;            // why play ended, in words
  bool allWon() const;
  int retried() const;  // levels won only on a later try: their drops do not always win
  // {"played":N,"won":W,"retried":R,"currentLevel":C,"stars":S,"finishedGame":B,"stopped":"..."}
  std::string json() const;
};

class Playthrough {
 public:
  // `lastLevel` > 0 stops after that level. `onLevel` hears of each level as it is decided. The
  // random numbers start again from `seed` and the level's number as each level loads, so how a
  // level plays does not hang on the levels before it: `--from N --to N` replays what a whole
  // run saw of level N.
  static PlaythroughReport run(int lastLevel = 0, const std::function<void(const PlaythroughLevel&)>& onLevel = {},
                               unsigned long long seed = 1);

  // Lets play start at `level` on a fresh game: levels 1..level unlocked and "CurrentLevel" = level.
  static void startAt(int level);
};

}  // namespace glassfall
