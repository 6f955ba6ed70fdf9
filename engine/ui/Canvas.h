#pragma once
// A screen-space canvas: the root of a UI tree, drawn over the world. It scales a reference
// resolution (the game's canvas size, EngineConfig::canvasSize) to the screen, matching the width, the height or a blend of the two,
// so the tree is laid out in reference units while the world space under it is the screen in
// pixels (origin bottom-left, y up). It refits when the engine's screen size changes.
//
// Drawing order is hierarchy order: a parent before its children, later siblings on top; canvases
// by sortingOrder. Canvas groups multiply alpha down the tree; masks clip their descendants.
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"

namespace gf {

class RectTransform;
class Graphic;

class Canvas : public Behaviour {
 public:
  Vec2 referenceResolution = engineCanvasSize();  // zero: lays out in screen pixels
  // 0: the reference width fills the screen width (portrait), 1: heights match; between: blend.
  float matchWidthOrHeight = 0;
  int sortingOrder = 0;
  // Draw-layer order among the render system's overlays, shared by every canvas.
  static constexpr int kRenderLayerOrder = 100;

  RectTransform* rectTransform() const;
  // Screen pixels per reference unit.
  float scaleFactor() const { return scale_; }
  // Refits to the screen if it changed and runs layout groups and size fitters.
  void updateLayout();
  // Draws the tree into `renderer` (the render layer calls this for every canvas).
  void draw(Renderer& renderer);
  // The topmost raycast target of this canvas under a screen point (pixels, y up), or null.
  Graphic* raycast(Vec2 screen) const;
  bool isRootCanvas() const;

  // Enabled root canvases on active objects, lowest sortingOrder first.
  static std::vector<Canvas*> all();
  static Vec2 engineCanvasSize();  // the running engine's, or zero
  static void updateAllLayouts();
  static void drawAll(Renderer& renderer);
  // Puts the canvases on the running render system's overlay layers (once per render system);
  // a no-op without one. Canvases call it when enabled, the event system every frame.
  static void ensureRenderLayer();

 protected:
  void awake() override;
  void onEnable() override;
  void onDisable() override;

 private:
  void fitScreen(bool force);

  float scale_ = 1;
  uint64_t screenVersion_ = 0;
  int fittedW_ = -1, fittedH_ = -1;
};

}  // namespace gf
