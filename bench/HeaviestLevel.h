#pragma once

namespace glassfall {

// The shipped level whose physics costs most: the most glasses of wine (25 drops each, most of an
// attempt's work), and of those the one with the most objects. Read once from the level files.
int heaviestLevel();

}  // namespace glassfall
