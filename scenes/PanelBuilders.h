#pragma once
// The panels of the game canvas register their builders here; the start scene runs them in order
// after the canvas exists. Each panel's layout lives in scenes/panels/, apart from its behaviour.
//   static PanelRegistrar registrar{30, "Home", [](PanelContext& c) { ... }};
#include <functional>
#include <map>
#include <string>

namespace gf {
class GameObject;
class Transform;
}  // namespace gf

namespace glassfall {

class GameCanvasControl;

struct PanelContext {
  gf::Transform* canvas;       // the canvas's root (1080 x 1920 reference units)
  GameCanvasControl* control;  // wire the canvas's references here
};

using PanelBuilder = std::function<void(PanelContext&)>;

// Lower orders are built first and so drawn below later ones.
inline std::multimap<int, std::pair<std::string, PanelBuilder>>& panelBuilders() {
  static std::multimap<int, std::pair<std::string, PanelBuilder>> list;
  return list;
}

struct PanelRegistrar {
  PanelRegistrar(int order, std::string name, PanelBuilder build) {
    panelBuilders().emplace(order, std::make_pair(std::move(name), std::move(build)));
  }
};

}  // namespace glassfall
