#pragma once
// A digest of everything an attempt leaves behind in the level: every physics body's pose,
// velocities and sleep, every level object's transform and activity, the random numbers' state
// and the game clock. Two builds that play an attempt alike give the same digest; a change of a
// single bit of any body's position gives another. Reading it changes nothing.
#include <cstdint>

namespace glassfall {

uint64_t levelStateDigest();

}  // namespace glassfall
