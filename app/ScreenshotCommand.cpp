// glassfall screenshot --out FILE [--size WxH] [--frames N] [--demo NAME | --ui-demo] [--screen NAME]
// Builds a demo (or, once the game is wired in, one of its screens), runs it headless on the
// virtual clock and saves the last frame as a PNG.
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "app/Command.h"
#include "app/Demos.h"
#include "app/GameHooks.h"
#include "app/GameRunner.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/render/RenderSystem.h"

namespace glassfall {

namespace {

struct ScreenshotArgs {
  std::string out;
  std::string demo = "world";
  bool uiDemo = false;
  std::string screen;
  int frames = 30;  // half a second: particles in flight, bodies settled a little
};

std::string demoNames() {
  std::string names;
  for (const auto& [name, build] : demos()) names += (names.empty() ? "" : ", ") + name;
  return names.empty() ? "none" : names;
}

int runScreenshot(const ScreenshotArgs& args, const CommonOptions& common) {
  int w = 540, h = 960;
  if (!common.size.empty()) parseSize(common.size, w, h);
  int frames = common.frames >= 0 ? common.frames : args.frames;
  if (frames < 1) throw BadInput("--frames must be at least 1 for a screenshot");
  const std::string demo = args.uiDemo ? "ui" : args.demo;
  if (args.screen.empty() && !demos().count(demo))
    throw BadInput("no demo \"" + demo + "\" (demos: " + demoNames() + ")");

  gf::EngineConfig config;
  config.headless = true;
  config.screenWidth = w;
  config.screenHeight = h;
  gf::Engine engine{std::move(config)};
  // Same picture every time unless a seed is asked for.
  gf::Random::seed(common.seed >= 0 ? static_cast<uint64_t>(common.seed) : 1);
  gf::RenderSystem* render = gf::RenderSystem::install(engine);

  if (!args.screen.empty()) {
    if (!screenBuilder()(args.screen)) throw BadInput("no screen \"" + args.screen + "\"");
  } else {
    demos().at(demo)();
  }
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
                    // Offered once the game registers its screens.
                    if (screenBuilder())
                      sub.add_option("--screen", args->screen, "Game screen to build instead of a demo");
                    return [args, &common] { return runScreenshot(*args, common); };
                  });

}  // namespace glassfall
