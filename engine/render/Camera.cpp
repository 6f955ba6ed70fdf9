#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/GameObject.h"

namespace gf {

namespace {
std::vector<Camera*>& registry() {
  static std::vector<Camera*> list;
  return list;
}
}  // namespace

void Camera::onEnable() { registry().push_back(this); }
void Camera::onDisable() { std::erase(registry(), this); }

const std::vector<Camera*>& Camera::allCameras() { return registry(); }

Camera* Camera::main() {
  for (Camera* c : registry())
    if (c->compareTag("MainCamera")) return c;
  for (Camera* c : registry())
    if (!c->targetTexture) return c;
  return nullptr;
}

int Camera::pixelWidth() const {
  if (targetTexture) return targetTexture->width();
  Engine* e = Engine::instance();
  return e ? std::max(1, e->screenWidth()) : 1;
}

int Camera::pixelHeight() const {
  if (targetTexture) return targetTexture->height();
  Engine* e = Engine::instance();
  return e ? std::max(1, e->screenHeight()) : 1;
}

float Camera::size() const {
  float s = std::max(orthographicSize, 1e-4f);
  if (minVisibleWidth > 0) {
    float aspect = float(pixelWidth()) / float(pixelHeight());
    s = std::max(s, minVisibleWidth * 0.5f / aspect);
  }
  return s;
}

Vec2 Camera::position() const { return transform()->position().xy(); }

Rect Camera::worldBounds() const {
  float h = size();
  float w = h * pixelWidth() / float(pixelHeight());
  Vec2 c = position();
  return {c.x - w, c.y - h, 2 * w, 2 * h};
}

Vec2 Camera::screenToWorld(Vec2 screen) const {
  float unitsPerPixel = 2 * size() / pixelHeight();
  Vec2 half{pixelWidth() * 0.5f, pixelHeight() * 0.5f};
  return position() + (screen - half) * unitsPerPixel;
}

Vec2 Camera::worldToScreen(Vec2 world) const {
  float ppu = pixelsPerUnit();
  Vec2 half{pixelWidth() * 0.5f, pixelHeight() * 0.5f};
  return half + (world - position()) * ppu;
}

Vec2 Camera::worldToPixel(Vec2 world) const {
  Vec2 s = worldToScreen(world);
  return {s.x, pixelHeight() - s.y};
}

}  // namespace gf
