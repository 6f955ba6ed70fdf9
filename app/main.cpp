// The glassfall program: plays the game, and hosts the tools that run it headless.
#include <CLI/CLI.hpp>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <iostream>

#include "app/Command.h"
#include "app/GameRunner.h"
#include "app/LaunchClock.h"
#include "core/GameFacts.h"
#include "engine/resources/Resources.h"
#include "engine/storage/DataDir.h"
#include "services/AppVersion.h"

namespace glassfall {
std::vector<Command>& commands() {
  static std::vector<Command> list;
  return list;
}

namespace {

// Where this copy of the game keeps saved games and reads its own files: what a player looking
// for either, or a maintainer checking an install, wants to know.
std::string helpFooter() {
  std::string out = "Saved games: ";
  try {
    out += gf::DataDir::resolve(glassfall::kDataFolderName, "", gf::DataDir::Environment::fromProcess()).string();
  } catch (const std::exception& e) {
    out += e.what();
  }
  out += "\nGame files:";
  for (const auto& folder : gf::Resources::folders()) out += " " + folder.string();
  return out;
}

}  // namespace

}  // namespace glassfall

namespace {

// What a command printed reached its reader: an output that could not be written (a full disk)
// is a failure, told on stderr, never an exit 0 with the output lost.
bool outputWritten() {
  errno = 0;
  const bool flushed = std::fflush(stdout) == 0 && !std::ferror(stdout);
  std::cout.flush();
  if (flushed && std::cout.good()) return true;
  const int why = errno;
  std::fprintf(stderr, "glassfall: cannot write the output: %s\n", why ? std::strerror(why) : "write error");
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace glassfall;
  CLI::App app{"Glassfall: drop the balls, break every wine glass."};
  app.name("glassfall");
  app.fallthrough();
  app.add_flag_callback(
      "--version",
      [] {
        std::printf("glassfall %s\n", applicationVersion().c_str());
        throw CLI::Success();
      },
      "Print the version and exit");
  app.footer(helpFooter);
  CommonOptions common;
  app.add_option("--data-dir", common.dataDir, "Folder for saved progress (default $XDG_DATA_HOME/glassfall)");
  app.add_option("--seed", common.seed, "Seed for the game's random numbers")->check(CLI::NonNegativeNumber);
  app.add_flag("--headless", common.headless, "Run without a window, on a virtual clock");
  app.add_option("--frames", common.frames, "Stop after this many frames")->check(CLI::Range(1, 1000000000));
  app.add_option("--size", common.size, "Window or picture size, WxH (default 540x960)");
  app.add_flag("--offline", common.offline, "No network: every outside service is unreachable");
  app.add_flag(
      "--ask-consent", common.askConsent,
      "Tools and scripts: a first start asks for consent, as the game itself does (default: counted as given)");
  app.add_option("--locale", common.locale,
                 "The player's locale (pt_BR, ar, th ...) instead of LC_ALL/LC_MESSAGES/LANG");

  std::function<int()> chosen;
  for (auto& c : commands()) {
    CLI::App* sub = app.add_subcommand(c.name, c.help);
    auto run = c.setup(*sub, common);
    sub->callback([&chosen, &common, run, name = c.name] {
      chosen = run;
      common.command = name;
    });
  }
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    int code = app.exit(e);
    return code == 0 ? 0 : kExitBadInput;
  }
  try {
    int code = chosen ? chosen() : runGame(common);
    if (!chosen) timingMark("done");
    return outputWritten() ? code : (code == 0 ? 1 : code);
  } catch (const BadInput& e) {
    std::fprintf(stderr, "glassfall: %s\n", e.what());
    return kExitBadInput;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "glassfall: %s\n", e.what());
    return 1;
  }
}
