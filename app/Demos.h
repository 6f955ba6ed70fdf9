#pragma once
// Small demo scenes the screenshot command can render ("world", "ui"): a quick look at what the
// engine draws, without the game around it. Each demo file registers itself.
#include <functional>
#include <map>
#include <string>

namespace glassfall {

// Builds the demo's objects into the active scene.
using DemoBuilder = std::function<void()>;

inline std::map<std::string, DemoBuilder>& demos() {
  static std::map<std::string, DemoBuilder> list;
  return list;
}

// The demos' common scene: the main camera, the first theme's background and floor. Returns the
// world y of the floor's walking line.
float buildDemoBackdrop();

struct DemoRegistrar {
  DemoRegistrar(const std::string& name, DemoBuilder build) { demos()[name] = std::move(build); }
};

}  // namespace glassfall
