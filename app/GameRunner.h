#pragma once
#include <stdexcept>

#include "app/Command.h"

namespace glassfall {

// An error in what the user gave us (arguments, files): reported and exit code 2.
struct BadInput : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Plays the game in a window, or headless when asked or when there is no display.
int runGame(const CommonOptions& options);

// "540x960" -> 540, 960. Throws BadInput for anything else.
void parseSize(const std::string& text, int& width, int& height);

}  // namespace glassfall

#include "scenes/GameSession.h"

namespace glassfall {
// The session settings the command line asks for.
SessionOptions sessionOptions(const CommonOptions& common, bool headless);
}  // namespace glassfall
