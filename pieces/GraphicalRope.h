#pragma once
// Draws a line through the children of its object, in child order: the look of a chain of links
// laid out by hand in the level file (RopeLink children hinged one to the next).
#include "engine/scene/Component.h"
#include "engine/serial/ComponentTypes.h"

namespace gf {
class LineRenderer;
}

namespace glassfall {

class GraphicalRope : public gf::Behaviour {
 public:
  gf::Ref<gf::LineRenderer> lr;

  void onEnable() override;
  void update() override;
  static gf::ComponentType fieldTable();

 private:
  void draw();
};

}  // namespace glassfall
