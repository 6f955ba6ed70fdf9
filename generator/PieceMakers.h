#pragma once
// The makers behind the table of piece kinds (PieceKinds.h): each places one piece of its kind
// where a dropped ball can reach it and says where to drop. False when it found no room. The
// chain makers (ChainMakers.cpp) build a small structure the ball sets going, with its own glass.
#include <random>

#include "generator/LevelDraft.h"

namespace glassfall::gen {

using Rng = std::mt19937_64;
float uniform(Rng& rng, float lo, float hi);

namespace makers {

// Plain pieces.
bool ramp(LevelDraft& d, Rng& rng, float& dropX);
bool ledge(LevelDraft& d, Rng& rng, float& dropX);
bool crate(LevelDraft& d, Rng& rng, float& dropX);
bool pad(LevelDraft& d, Rng& rng, float& dropX);
bool slider(LevelDraft& d, Rng& rng, float& dropX);
bool mover(LevelDraft& d, Rng& rng, float& dropX);
bool spinner(LevelDraft& d, Rng& rng, float& dropX);
bool star(LevelDraft& d, Rng& rng, float& dropX);
bool starCrate(LevelDraft& d, Rng& rng, float& dropX);
bool portal(LevelDraft& d, Rng& rng, float& dropX);
bool pendulum(LevelDraft& d, Rng& rng, float& dropX);
bool rotator(LevelDraft& d, Rng& rng, float& dropX);
bool driven(LevelDraft& d, Rng& rng, float& dropX);
bool rope(LevelDraft& d, Rng& rng, float& dropX);

// Structures won through a chain: the ball moves something, that breaks the glass.
bool tower(LevelDraft& d, Rng& rng, float& dropX);
bool domino(LevelDraft& d, Rng& rng, float& dropX);
// A sideways pad throws the ball into the foot of a tower across from it.
bool padTower(LevelDraft& d, Rng& rng, float& dropX);
// A sliding plank the ball rides pushes a glass off the end of its shelf.
bool sliderPush(LevelDraft& d, Rng& rng, float& dropX);
// A later ball lands on a sliding plank where an earlier ball took it: without that ride the
// plank is elsewhere and the drop falls past. Adds nothing; false when the draft has no slider.
bool sliderAgain(LevelDraft& d, Rng& rng, float& dropX);

// A later ball dropped where the earlier one was: it goes the way the earlier ball cleared (a
// tower knocked away, glasses gone) and on past it. Adds nothing.
bool again(LevelDraft& d, Rng& rng, float& dropX);

}  // namespace makers
}  // namespace glassfall::gen
