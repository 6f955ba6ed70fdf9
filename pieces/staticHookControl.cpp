#include "pieces/staticHookControl.h"

#include "engine/render/LineRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace glassfall {

void staticHookControl::start() { lr = getComponent<gf::LineRenderer>(); }

void staticHookControl::update() {
  if (!lr) return;
  lr->useWorldSpace = true;
  lr->points.clear();
  if (!otherHook) return;
  lr->points = {transform()->position().xy(), otherHook->transform().position().xy()};
}

gf::ComponentType staticHookControl::fieldTable() {
  return gf::ComponentTypeBuilder<staticHookControl>("staticHookControl")
      .field("otherHook", &staticHookControl::otherHook)
      .build();
}

}  // namespace glassfall
