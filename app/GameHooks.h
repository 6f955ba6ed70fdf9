#pragma once
// Where the game plugs into the program's runners: set once at start-up (static registration) by
// the code that builds the game's scenes. Empty hooks mean the game is not wired in: `glassfall`
// then shows the world demo, and `screenshot` offers no --screen option.
#include <functional>
#include <string>

namespace glassfall {

// Builds the game's start scene into the running engine.
inline std::function<void()>& gameStarter() {
  static std::function<void()> hook;
  return hook;
}

// Builds the named game screen into the running engine for a screenshot; false: no such screen.
inline std::function<bool(const std::string& name)>& screenBuilder() {
  static std::function<bool(const std::string&)> hook;
  return hook;
}

}  // namespace glassfall
