#pragma once
// Draws the frame: clears the screen, then for every enabled camera (those with target textures
// first, then the screen's, each group by depth) the world renderers it sees, then the overlay
// layers (the UI canvas) in increasing order, then presents. In window mode it also owns the
// window and feeds its events to the engine at the start of each frame.
//
// Pure logic tests simply do not install it; nothing else depends on it being there.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/Window.h"

namespace gf {

class Camera;

struct RenderSettings {
  bool window = false;  // false: headless, into an in-memory picture of the engine's screen size
  std::string title;    // the window's
  bool resizable = true;
  // Where the window opens; its size defaults to the engine's display size when left at 0.
  WindowPlacement placement{WindowPlacement::kUnset, WindowPlacement::kUnset, 0, 0, false};
  int minWidth = 160, minHeight = 240;  // smallest window, in points
  Color screenColor = Color::black();   // behind everything, where no camera clears
};

class RenderSystem : public EngineSystem {
 public:
  // Adds the system to `engine`. In window mode the window opens at the engine's screen size (in
  // points) and the engine's screen size becomes the drawable size. Throws std::runtime_error when
  // SDL cannot open the window or make the renderer.
  static RenderSystem* install(Engine& engine, RenderSettings settings = {});
  // The installed system of the running engine, or null.
  static RenderSystem* instance();

  explicit RenderSystem(RenderSettings settings);
  ~RenderSystem() override;

  SdlRenderer& renderer() { return *renderer_; }
  Window* window() { return window_.get(); }
  bool headless() const { return !window_; }

  using Layer = std::function<void(Renderer&)>;
  // Drawn on the whole display before the cameras: what shows around a screen that the engine's
  // screen fit keeps narrower or shorter than the display (the renderer's width and height are
  // the display's while it draws). Empty: the screen colour alone.
  void setSurround(Layer draw) { surround_ = std::move(draw); }
  // Overlay drawn after the world, lower orders first (equal orders: first added first).
  // Returns an id for removeLayer.
  int addLayer(int order, Layer draw);
  void removeLayer(int id);

  // The whole frame without presenting it (onRender renders and presents).
  void renderFrame();
  void renderCamera(Camera& camera);
  long long framesRendered() const { return framesRendered_; }
  // Off: frames run without being drawn (a tool that only wants the last picture).
  void setDrawing(bool on) { drawing_ = on; }
  bool drawing() const { return drawing_; }
  // Headless, a frame is drawn only when its picture is read (a capture, a pixel, a PNG), so a
  // boot or a script's waits draw nothing nobody sees; on, every frame is drawn (benchmarks).
  void setDrawEveryFrame(bool on) { everyFrame_ = on; }

  void onBeginFrame() override;
  void onRender() override;
  int order() const override { return 1000; }  // last among the systems

 private:
  void open(Engine& engine);
  void followScreen();  // the picture sized and placed as the engine's screen

  RenderSettings settings_;
  std::unique_ptr<Window> window_;
  std::unique_ptr<SdlRenderer> renderer_;
  struct LayerEntry {
    int order, id;
    Layer draw;
  };
  std::vector<LayerEntry> layers_;
  Layer surround_;
  int nextLayerId_ = 1;
  long long framesRendered_ = 0;
  bool drawing_ = true;
  bool everyFrame_ = false;
  bool pending_ = false;  // headless: the last frame ran without being drawn
};

}  // namespace gf
