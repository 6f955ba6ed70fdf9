#pragma once
// Sub-commands of the glassfall program. Each command lives in its own file and registers itself
// with GLASSFALL_COMMAND; main() adds them all to the command line.
#include <CLI/CLI.hpp>

#include <functional>
#include <string>
#include <vector>

namespace glassfall {

// Options every command understands.
struct CommonOptions {
  std::string dataDir;  // empty: $XDG_DATA_HOME/glassfall
  long long seed = -1;  // -1: seeded from the clock
  bool headless = false;
  int frames = -1;          // -1: run until the window closes
  std::string size;         // "WxH", empty for the default window
  bool offline = false;     // every outside service unreachable
  std::string locale;       // the player's locale ("pt_BR", "ar"); empty: LC_ALL, LC_MESSAGES, LANG
  bool askConsent = false;  // tools: a first start asks for consent as the game does (it always does)
  std::string command;      // the sub-command chosen; empty: the game itself
};

struct Command {
  std::string name;
  std::string help;
  // Declares the command's own options on its sub-app; `run` is called when it was chosen.
  std::function<std::function<int()>(CLI::App& sub, CommonOptions& common)> setup;
};

std::vector<Command>& commands();

struct CommandRegistrar {
  explicit CommandRegistrar(Command c) { commands().push_back(std::move(c)); }
};

// Exit code for bad arguments or bad input files.
constexpr int kExitBadInput = 2;

}  // namespace glassfall

#define GLASSFALL_CONCAT2(a, b) a##b
#define GLASSFALL_CONCAT(a, b) GLASSFALL_CONCAT2(a, b)
#define GLASSFALL_COMMAND(...) \
  static ::glassfall::CommandRegistrar GLASSFALL_CONCAT(glassfallCommand_, __LINE__)(::glassfall::Command{__VA_ARGS__})
