#pragma once

namespace glassfall {

// The shipped level whose physics costs most: the most glasses of wine (25 drops each, most of an
// attempt's work), and of those the one that needs the most balls. Read once from the level table.
int heaviestLevel();

}  // namespace glassfall
