#pragma once
// Many questions of one form at once: "do these drops win on at least `need` of seeds 1..N?".
// The seeds are played in rounds, each question only as far as its answer is still open (a
// question of 18 of 20 is settled by its third loss, one of 10 of 20 by its tenth win), and
// every round goes to the lab as one batch, so the attempts that share a seed and all but their
// last drop are played once up to the release and forked there.
//
//   std::vector<SeedQuestion> qs = {{{{-1.2f, 0.3f}}, 18}, {{{-1.2f, 3.0f}}, 18}};
//   std::vector<SeedAnswer> a = tallySeeds(lab, qs, 20, /*jobs=*/0);
//   if (!a[1].yes) ...;  // released 3 s after the ball is ready it wins fewer than 18 of 20
#include <functional>
#include <vector>

#include "solver/Attempt.h"

namespace glassfall {

class LevelLab;

struct SeedQuestion {
  std::vector<Drop> drops;
  int need = 0;      // wins wanted of the seeds
  int memoryMB = 0;  // the phone's memory; 0: the lab's own
};

struct SeedAnswer {
  bool yes = false;
  int wins = 0, played = 0;                  // seeds 1..played were played
  unsigned firstSeedsWon = 0;                // bit s-1 set: seed s (of the first 32 played) won
  bool wonOnSeeds(int from, int to) const;   // every seed from..to won (false if one was not played)
  bool lostOnSeeds(int from, int to) const;  // some seed from..to lost (false if none was played)
};

// `onRound` hears the attempts played so far after every round.
std::vector<SeedAnswer> tallySeeds(LevelLab& lab, const std::vector<SeedQuestion>& questions, int seeds, int jobs,
                                   const std::function<void(long attempts)>& onRound = nullptr);

}  // namespace glassfall
