#include "engine/render/WorldRenderer.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"

namespace gf {

namespace {
std::vector<WorldRenderer*>& registry() {
  static std::vector<WorldRenderer*> list;
  return list;
}
uint64_t nextCreationIndex = 0;
}  // namespace

WorldRenderer::WorldRenderer() : creationIndex_(nextCreationIndex++) {}

void WorldRenderer::onEnable() { registry().push_back(this); }
void WorldRenderer::onDisable() { std::erase(registry(), this); }

const std::vector<WorldRenderer*>& WorldRenderer::enabledRenderers() { return registry(); }

std::vector<WorldRenderer*> WorldRenderer::drawList(const Camera& camera) {
  std::vector<WorldRenderer*> out;
  out.reserve(registry().size());
  for (WorldRenderer* r : registry())
    if (camera.seesLayer(r->gameObject()->layer)) out.push_back(r);
  std::sort(out.begin(), out.end(), [](const WorldRenderer* a, const WorldRenderer* b) {
    if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
    return a->creationIndex_ < b->creationIndex_;
  });
  return out;
}

}  // namespace gf
