// glassfall screenshot --out FILE [--size WxH] [--frames N] [--demo NAME | --ui-demo] [--screen NAME]
// Builds a demo (or, once the game is wired in, one of its screens), runs it headless on the
// virtual clock and saves the last frame as a PNG.
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "app/Command.h"
#include "app/Demos.h"
#include "app/GameRunner.h"
#include "app/ScratchFolder.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/render/RenderSystem.h"
#include "scenes/GameScreens.h"
#include "scenes/GameSession.h"

namespace glassfall {

namespace {

struct ScreenshotArgs {
  std::string out;
  std::string demo = "world";
  bool uiDemo = false;
  std::string screen;
  int level = 1;
  int frames = 30;  // half a second: particles in flight, bodies settled a little
};

std::string demoNames() {
  std::string names;
  for (const auto& [name, build] : demos()) names += (names.empty() ? "" : ", ") + name;
  return names.empty() ? "none" : names;
}

// A screen of the real game, driven there headless in a scratch data folder (unless one is given).
int shootScreen(const ScreenshotArgs& args, const CommonOptions& common, int frames) {
  CommonOptions options = common;
  std::unique_ptr<ScratchFolder> scratch;
  if (options.dataDir.empty()) {
    scratch = std::make_unique<ScratchFolder>();
    options.dataDir = scratch->path().string();
  }
  if (options.seed < 0) options.seed = 1;
  SessionOptions run = sessionOptions(options, true);
  run.askConsent = run.askConsent || args.screen == "consent";  // a fresh start's window
  GameSession session(run);
  auto* render = gf::RenderSystem::instance();
  // Only the last frame is saved: the way there runs undrawn, which is most of the time it takes.
  if (render) render->setDrawing(false);
  session.bootToHome();
  std::string problem = driveToScreen(args.screen, args.level);
  if (!problem.empty()) throw BadInput(problem);
  session.engine().runFrames(frames - 1);
  if (render) render->setDrawing(true);
  session.engine().runFrame();
  std::string error;
  if (!render || !render->renderer().savePng(args.out, &error)) {
    std::fprintf(stderr, "glassfall screenshot: %s\n", error.c_str());
    return 1;
  }
  std::printf("Wrote %s: screen %s.\n", args.out.c_str(), args.screen.c_str());
  return 0;
}

int runScreenshot(const ScreenshotArgs& args, const CommonOptions& common) {
  int w = 540, h = 960;
  if (!common.size.empty()) parseSize(common.size, w, h);
  int frames = common.frames >= 0 ? common.frames : args.frames;
  if (frames < 1) throw BadInput("--frames must be at least 1 for a screenshot");
  const std::string demo = args.uiDemo ? "ui" : args.demo;
  if (args.screen.empty() && !demos().count(demo))
    throw BadInput("no demo \"" + demo + "\" (demos: " + demoNames() + ")");

  if (!args.screen.empty()) return shootScreen(args, common, frames);

  gf::Engine engine{gameEngineConfig(w, h)};
  // Same picture every time unless a seed is asked for.
  gf::Random::seed(common.seed >= 0 ? static_cast<uint64_t>(common.seed) : 1);
  gf::RenderSystem* render = gf::RenderSystem::install(engine);

  demos().at(demo)();
  engine.runFrames(frames);

  std::string error;
  if (!render->renderer().savePng(args.out, &error)) {
    std::fprintf(stderr, "glassfall screenshot: %s\n", error.c_str());
    return 1;
  }
  std::printf("Wrote %s: %dx%d, %d frames of %s.\n", args.out.c_str(), w, h, frames,
              args.screen.empty() ? ("demo " + demo).c_str() : ("screen " + args.screen).c_str());
  return 0;
}

}  // namespace

GLASSFALL_COMMAND("screenshot", "Render a demo headless and save it as a PNG",
                  [](CLI::App& sub, CommonOptions& common) -> std::function<int()> {
                    auto args = std::make_shared<ScreenshotArgs>();
                    sub.add_option("--out", args->out, "PNG file to write")->required();
                    sub.add_option("--demo", args->demo, "Demo to build (default world)");
                    sub.add_flag("--ui-demo", args->uiDemo, "Same as --demo ui");
                    sub.add_option("--screen", args->screen,
                                   "Game screen to drive to instead of a demo: " + screenNames());
                    sub.add_option("--level", args->level,
                                   "Level of the gameplay, lost and complete screens (default 1)");
                    sub.add_option("--data-dir", common.dataDir, "Data folder (default: a scratch folder)");
                    return [args, &common] { return runScreenshot(*args, common); };
                  });

}  // namespace glassfall
