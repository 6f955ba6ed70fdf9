#pragma once
// Whether every object of a level earns its place: the winning balls touch it on most of the
// seeds they win, or it is a decoy (or a guard against a shortcut) that a fair share of losing
// tries hit. Objects that hold others up (a glass's shelf, a rope, a post under a plank, the
// ledge a pad stands on) earn theirs by holding and are not asked; neither are the balls, the
// ground, the glasses, nor the stars of a level where a crate collects them.
//
//   LevelLab lab(text, "levels/level_168.json");
//   for (const ObjectUse& u : objectUse(lab, text, recordedDrops, 0))
//     if (!u.earnsPlace()) std::puts(u.name.c_str());  // "Spinner1"
#include <string>
#include <vector>

#include "solver/Attempt.h"

namespace glassfall {

class LevelLab;

struct ObjectUse {
  std::string name;
  int wonTouched = 0, won = 0;    // seeds the drops won, and those whose balls touched it
  int lostTouched = 0, lost = 0;  // random tries that lost, and those whose balls touched it
  // A fair share of losing tries: one in kDecoyShare.
  static constexpr int kDecoyShare = 10;
  bool earnsPlace() const { return 2 * wonTouched > won || (lost > 0 && kDecoyShare * lostTouched >= lost); }
};

// The top-level objects of a level that must earn their place (see above), by name.
std::vector<std::string> objectsInPlay(const std::string& levelJson);

// How the level's objects in play are used: `drops` (time-free ones let go at the middle delay)
// on seeds 1..20, and `randomTries` random full drop sequences.
std::vector<ObjectUse> objectUse(LevelLab& lab, const std::string& levelJson, const std::vector<Drop>& drops, int jobs,
                                 int randomTries = 100);

// The names of those that do not earn it.
std::vector<std::string> idleObjects(const std::vector<ObjectUse>& uses);

}  // namespace glassfall
