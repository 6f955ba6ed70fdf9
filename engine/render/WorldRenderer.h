#pragma once
// Base of everything drawn in world space (sprites, shapes, lines, particles, liquid). Cameras
// draw the enabled ones on the layers they see, in increasing sortingOrder, then in the order the
// renderers were created.
#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"

namespace gf {

class Renderer;
class Camera;

class WorldRenderer : public Behaviour {
 public:
  WorldRenderer();
  int sortingOrder = 0;

  uint64_t creationIndex() const { return creationIndex_; }
  // Draws through `renderer`, mapping world units to pixels with `camera`.
  virtual void draw(Renderer& renderer, const Camera& camera) = 0;

  // Enabled renderers on active objects, in the order they were enabled.
  static const std::vector<WorldRenderer*>& enabledRenderers();
  // The renderers `camera` draws, in drawing order.
  static std::vector<WorldRenderer*> drawList(const Camera& camera);

 protected:
  void onEnable() final;
  void onDisable() final;

 private:
  uint64_t creationIndex_;
};

}  // namespace gf
