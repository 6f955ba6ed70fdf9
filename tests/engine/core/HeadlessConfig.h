#pragma once
// The engine the engine's own tests run: headless, a screen of w x h pixels, canvases laid out in
// a 1080 x 1920 portrait reference.
#include "engine/core/Engine.h"

namespace gftest {

inline gf::EngineConfig headlessConfig(int w, int h) {
  gf::EngineConfig c;
  c.headless = true;
  c.canvasSize = {1080, 1920};
  c.screenWidth = w;
  c.screenHeight = h;
  return c;
}

}  // namespace gftest
