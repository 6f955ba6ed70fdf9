#pragma once
// A fixed hook: a straight line from this object to `otherHook`.
#include "engine/scene/Component.h"
#include "engine/serial/ComponentTypes.h"

namespace gf {
class LineRenderer;
}

namespace glassfall {

class staticHookControl : public gf::Behaviour {
 public:
  gf::Ref<gf::LineRenderer> lr;
  gf::Ref<gf::GameObject> otherHook;

  void start() override;
  void update() override;
  static gf::ComponentType fieldTable();
};

}  // namespace glassfall
