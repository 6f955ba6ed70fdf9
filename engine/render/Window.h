#pragma once
// The desktop window: SDL window with high-DPI drawing, and the translation of its events into
// the engine's terms. Pointer positions become drawable pixels with the origin at the bottom-left
// (mouse, or the first finger only); Escape and Android's Back become Input's escape; a resize
// becomes the engine's screen size; minimising or going to the background pauses the application;
// closing asks the engine to quit.
#include <SDL.h>

#include <string>

#include "engine/core/Math.h"

namespace gf {

class Engine;

class Window {
 public:
  // Throws std::runtime_error when there is no display to open a window on.
  Window(const std::string& title, int width, int height, bool resizable = true);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Whether a real display is there to open a window on (SDL's dummy and offscreen video
  // drivers do not count).
  static bool displayAvailable();

  SDL_Window* sdl() const { return window_; }
  // Drawable size in pixels (larger than the window's size in points on high-DPI screens).
  void drawableSize(int& w, int& h) const;
  // Handles every queued SDL event.
  void pollEvents(Engine& engine);
  // One event; returns true when it was the window's or the pointer's.
  bool handleEvent(const SDL_Event& event, Engine& engine);
  bool closed() const { return closed_; }

  // Window points to bottom-left drawable pixels.
  Vec2 toScreen(float x, float y) const;

 private:
  SDL_Window* window_ = nullptr;
  bool closed_ = false;
  bool fingerDown_ = false;
  SDL_FingerID finger_ = 0;
};

}  // namespace gf
