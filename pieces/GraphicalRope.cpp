#include "pieces/GraphicalRope.h"

#include "engine/render/LineRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace glassfall {

void GraphicalRope::onEnable() {
  lr = getComponent<gf::LineRenderer>();
  draw();
}

void GraphicalRope::update() { draw(); }

void GraphicalRope::draw() {
  if (!lr) return;
  lr->useWorldSpace = true;
  lr->points.clear();
  for (size_t i = 0; i < transform()->childCount(); ++i) lr->points.push_back(transform()->child(i)->position().xy());
}

gf::ComponentType GraphicalRope::fieldTable() {
  return gf::ComponentTypeBuilder<GraphicalRope>("GraphicalRope").build();
}

}  // namespace glassfall
