#pragma once
// An orthographic camera looking down -z at the world: `orthographicSize` is half the visible
// height in world units, centred on the camera's transform. It draws the layers in its culling
// mask, to the screen or, with a target texture, into an off-screen picture.
//
// Screen positions here are Input's: pixels with the origin at the bottom-left, y up. The renderer
// draws in top-left pixels; worldToPixel gives those.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace gf {

class RenderTexture;

class Camera : public Behaviour {
 public:
  enum class ClearFlags { SolidColor, Nothing };

  float orthographicSize = 5;
  // World units of width that must stay visible: on screens narrower than that allows (tall
  // phones) the camera grows its height instead of cropping the sides. 0: off.
  float minVisibleWidth = 0;
  Color backgroundColor{0.19f, 0.3f, 0.47f, 1};
  ClearFlags clearFlags = ClearFlags::SolidColor;
  uint32_t cullingMask = 0xffffffffu;            // bit n: layer n is drawn
  int depth = 0;                                 // cameras of one target draw in increasing depth
  std::shared_ptr<RenderTexture> targetTexture;  // null: the screen

  // Effective half height in world units, after minVisibleWidth.
  float size() const;
  int pixelWidth() const;  // the target's size: screen or target texture
  int pixelHeight() const;
  float pixelsPerUnit() const { return pixelHeight() / (2 * size()); }
  Vec2 position() const;
  Rect worldBounds() const;  // the visible world rectangle
  bool seesLayer(int layer) const { return layer >= 0 && layer < 32 && (cullingMask >> layer) & 1u; }

  Vec2 screenToWorld(Vec2 screen) const;
  Vec2 worldToScreen(Vec2 world) const;
  Vec2 worldToPixel(Vec2 world) const;  // top-left origin, y down: what the renderer takes

  // The camera tagged "MainCamera", else the first enabled camera that draws to the screen.
  static Camera* main();
  // Enabled cameras on active objects, in the order they were enabled.
  static const std::vector<Camera*>& allCameras();

  static uint32_t layerBit(int layer) { return layer >= 0 && layer < 32 ? 1u << layer : 0u; }

 protected:
  void onEnable() override;
  void onDisable() override;
};

}  // namespace gf
