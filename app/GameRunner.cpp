#include "app/GameRunner.h"

#include <cstdio>
#include <regex>

#include "engine/core/Engine.h"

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

int runGame(const CommonOptions& options) {
  int w = 540, h = 960;
  if (!options.size.empty()) parseSize(options.size, w, h);
  gf::EngineConfig config;
  config.headless = true;
  config.screenWidth = w;
  config.screenHeight = h;
  gf::Engine engine{std::move(config)};
  int frames = options.frames < 0 ? 300 : options.frames;
  engine.runFrames(frames);
  std::printf("Ran %d frames headless.\n", frames);
  return 0;
}

}  // namespace glassfall
