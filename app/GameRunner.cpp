#include "app/GameRunner.h"

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <regex>
#include <thread>

#include "app/Demos.h"
#include "app/GameHooks.h"
#include "app/LaunchClock.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/Window.h"
#include "engine/storage/DataFolderLock.h"
#include "engine/storage/StorageError.h"
#include "platform/DeviceInfo.h"
#include "scenes/DesktopWindow.h"
#include "scenes/GameSession.h"

namespace glassfall {

void parseSize(const std::string& text, int& width, int& height) {
  static const std::regex pattern{R"((\d{2,5})x(\d{2,5}))"};
  std::smatch m;
  if (!std::regex_match(text, m, pattern))
    throw BadInput("--size wants WIDTHxHEIGHT such as 540x960, not \"" + text + "\"");
  width = std::stoi(m[1]);
  height = std::stoi(m[2]);
  if (width < 64 || height < 64 || width > 8192 || height > 8192)
    throw BadInput("--size " + text + " is outside 64x64 .. 8192x8192");
}

namespace {

// Sleeps off what is left of the frame the engine aims at; vsync may already have waited.
void pace(gf::Engine& engine, std::chrono::steady_clock::time_point frameStart) {
  int fps = engine.targetFrameRate();
  if (fps <= 0) return;
  auto budget = std::chrono::duration<double>(1.0 / fps);
  auto spent = std::chrono::steady_clock::now() - frameStart;
  if (spent < budget) std::this_thread::sleep_for(budget - spent);
}

}  // namespace

int runGame(const CommonOptions& options) {
  // The atlas decodes while the window and its renderer open.
  gf::SpriteAtlas::prefetch();
  bool window = !options.headless;
  if (window && !gf::Window::displayAvailable()) {
    std::printf("No display to open a window on: running headless.\n");
    window = false;
  }
  std::unique_ptr<GameSession> session;
  try {
    SessionOptions play = sessionOptions(options, !window);
    play.askConsent = true;      // the player's own game asks, once
    play.folderWaitSeconds = 0;  // a second window on the same saves says so and ends
    session = std::make_unique<GameSession>(play);
  } catch (const gf::DataFolderInUse& e) {
    std::fprintf(stderr, "glassfall: %s\n", e.what());
    if (window)
      gf::Window::showMessage("Glassfall is already open",
                              "The saved game is in use by " +
                                  (e.owner().empty() ? std::string("another program") : e.owner()) +
                                  ". Only one game at a time can play from it: close that one, then start again.");
    return 1;
  } catch (const gf::StorageError&) {
    throw;
  } catch (const std::exception& e) {
    if (!window) throw;
    // The display went away between the check and the window: still run, without one.
    std::printf("%s: running headless.\n", e.what());
    window = false;
    SessionOptions play = sessionOptions(options, true);
    play.askConsent = true;
    session = std::make_unique<GameSession>(play);
  }
  gf::Engine& engine = session->engine();
  timingMark("window open");
  session->bootToHome([] { timingMark("first frame drawn"); });
  timingMark("home uncovered");

  if (!window) {
    int frames = options.frames < 0 ? 300 : options.frames;
    engine.runFrames(frames);
    std::printf("Ran %d frames headless.\n", frames);
    return 0;
  }
  long long frames = 0;
  while (!engine.quitRequested() && (options.frames < 0 || frames < options.frames)) {
    auto start = std::chrono::steady_clock::now();
    engine.runFrame();
    ++frames;
    pace(engine, start);
  }
  timingMark("window closed");
  rememberDesktopWindow();
  return 0;
}

}  // namespace glassfall

namespace glassfall {

SessionOptions sessionOptions(const CommonOptions& common, bool headless) {
  SessionOptions s;
  s.dataDir = common.dataDir;
  s.seed = common.seed;
  s.headless = headless;
  if (!common.size.empty()) {
    parseSize(common.size, s.width, s.height);
    s.sizeAsked = true;
  }
  s.offline = common.offline;
  if (!common.locale.empty() && DeviceInfo::localeCodeFrom(common.locale).empty())
    throw BadInput("--locale wants a language code such as en_US, pt_BR or ar, not \"" + common.locale + "\"");
  s.locale = common.locale;
  s.askConsent = common.askConsent;
  s.runName = common.command.empty() ? "the Glassfall game" : "glassfall " + common.command;
  return s;
}

}  // namespace glassfall
