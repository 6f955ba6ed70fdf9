// A frame of every screen of the game at 1080 x 1920, headless on the software renderer, once the
// screen is up and its opening animations are over: what a player's frame costs on each (16.7 ms
// is a frame at 60 per second). The screens are those `glassfall screenshot --screen` knows.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/render/RenderSystem.h"
#include "scenes/GameScreens.h"
#include "scenes/GameSession.h"

namespace {

void BM_ScreenFrame1080x1920(benchmark::State& state, const std::string& screen, int level) {
  const auto dir = std::filesystem::temp_directory_path() / "glassfall-bench-screens";
  std::filesystem::remove_all(dir);
  {
    glassfall::SessionOptions options;
    options.dataDir = dir.string();
    options.seed = 1;
    options.width = 1080;
    options.height = 1920;
    glassfall::GameSession session(options);
    gf::RenderSystem::instance()->setDrawEveryFrame(true);  // headless, frames are otherwise drawn when read
    session.bootToHome();
    if (std::string why = glassfall::driveToScreen(screen, level); !why.empty()) {
      state.SkipWithError(why.c_str());
    } else {
      gf::Engine& engine = session.engine();
      engine.runFrames(40);  // the screen settled, and what the renderer keeps made
      for (auto _ : state) engine.runFrame();
    }
  }
  std::filesystem::remove_all(dir);
}

const bool registered = [] {
  for (const char* screen :
       {"home",     "settings",    "level-sets", "level-list", "levels",        "gameplay",     "pause",
        "complete", "lost",        "skipped",    "store",      "store-glasses", "store-themes", "coin-shop",
        "wheel",    "wheel-bonus", "scratch",    "advert",     "popup",         "review",       "consent"}) {
    const int level = std::string(screen) == "lost" ? 2 : 1;  // level 1 is won from the edge too
    benchmark::RegisterBenchmark(("BM_ScreenFrame1080x1920/" + std::string(screen)).c_str(), BM_ScreenFrame1080x1920,
                                 std::string(screen), level)
        ->Unit(benchmark::kMillisecond);
  }
  return true;
}();

}  // namespace
