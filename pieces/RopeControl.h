#pragma once
// A rope built when the level starts: `numberOfNodes` links cloned from `node` hang below this
// anchor 0.25 apart, each hinged to the next, the last hinged to `Destiny`, and a line is drawn
// through them. Put `Destiny` where the rope ends: 0.25 x numberOfNodes - 0.125 below the anchor.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"
#include "engine/serial/ComponentTypes.h"

namespace gf {
class LineRenderer;
}

namespace glassfall {

class RopeControl : public gf::Behaviour {
 public:
  gf::Ref<gf::GameObject> Destiny;
  gf::Prefab node;
  int numberOfNodes = 6;
  std::vector<gf::Ref<gf::GameObject>> Nodes;  // the anchor, the links, Destiny
  gf::Ref<gf::LineRenderer> lr;

  static constexpr float kLinkSpacing = 0.25f;
  static constexpr int kMostNodes = 60;

  void onEnable() override;
  void update() override;
  // The line runs through the rope's points from the anchor down to the first one that is gone.
  void RenderLine();

  static gf::ComponentType fieldTable();

 private:
  void build();
  bool built_ = false;
};

}  // namespace glassfall
