#include "engine/render/Window.h"

#include <stdexcept>
#include <string>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"

namespace gf {

bool Window::displayAvailable() {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
  const char* driver = SDL_GetCurrentVideoDriver();
  bool real = driver && std::string(driver) != "dummy" && std::string(driver) != "offscreen" &&
              SDL_GetNumVideoDisplays() > 0;
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return real;
}

Window::Window(const std::string& title, int width, int height, bool resizable) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
    throw std::runtime_error(std::string("no display: ") + SDL_GetError());
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI | (resizable ? SDL_WINDOW_RESIZABLE : 0);
  window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
  if (!window_) {
    std::string why = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    throw std::runtime_error("cannot open a window: " + why);
  }
  SDL_SetWindowMinimumSize(window_, 160, 240);
}

Window::~Window() {
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void Window::drawableSize(int& w, int& h) const {
  SDL_Renderer* r = SDL_GetRenderer(window_);
  if (!r || SDL_GetRendererOutputSize(r, &w, &h) != 0 || w <= 0 || h <= 0) SDL_GetWindowSize(window_, &w, &h);
}

Vec2 Window::toScreen(float x, float y) const {
  int ww = 1, wh = 1, dw = 1, dh = 1;
  SDL_GetWindowSize(window_, &ww, &wh);
  drawableSize(dw, dh);
  float sx = ww > 0 ? float(dw) / ww : 1, sy = wh > 0 ? float(dh) / wh : 1;
  return {x * sx, dh - y * sy};
}

void Window::pollEvents(Engine& engine) {
  SDL_Event e;
  while (SDL_PollEvent(&e)) handleEvent(e, engine);
}

bool Window::handleEvent(const SDL_Event& e, Engine& engine) {
  using Kind = PointerEvent::Kind;
  switch (e.type) {
    case SDL_QUIT:
      closed_ = true;
      engine.requestQuit();
      return true;
    case SDL_WINDOWEVENT:
      if (e.window.windowID != SDL_GetWindowID(window_)) return false;
      if (e.window.event == SDL_WINDOWEVENT_CLOSE) {
        closed_ = true;
        engine.requestQuit();
      } else if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) {
        engine.setApplicationPaused(true);
      } else if (e.window.event == SDL_WINDOWEVENT_RESTORED) {
        engine.setApplicationPaused(false);
      } else if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED) {
        int w = 0, h = 0;
        drawableSize(w, h);
        if (w > 0 && h > 0) engine.setScreenSize(w, h);
      }
      return true;
    case SDL_APP_WILLENTERBACKGROUND:
      engine.setApplicationPaused(true);
      return true;
    case SDL_APP_DIDENTERFOREGROUND:
      engine.setApplicationPaused(false);
      return true;
    case SDL_KEYDOWN:
      if (!e.key.repeat && (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK)) Input::pushEscape();
      return true;
    // Mouse events SDL makes up from touches are skipped: the finger events below carry them.
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return false;
      Input::pushEvent({e.type == SDL_MOUSEBUTTONDOWN ? Kind::Down : Kind::Up,
                        toScreen(float(e.button.x), float(e.button.y))});
      return true;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) return false;
      Input::pushEvent({Kind::Move, toScreen(float(e.motion.x), float(e.motion.y))});
      return true;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // Only the first finger drives the pointer; others are ignored until it lifts.
      if (e.type == SDL_FINGERDOWN) {
        if (fingerDown_) return false;
        fingerDown_ = true;
        finger_ = e.tfinger.fingerId;
      } else if (!fingerDown_ || e.tfinger.fingerId != finger_) {
        return false;
      }
      int dw = 1, dh = 1;
      drawableSize(dw, dh);
      Vec2 p{e.tfinger.x * dw, (1 - e.tfinger.y) * dh};  // normalised, top-left origin
      Kind kind = e.type == SDL_FINGERDOWN ? Kind::Down : e.type == SDL_FINGERUP ? Kind::Up : Kind::Move;
      if (kind == Kind::Up) fingerDown_ = false;
      Input::pushEvent({kind, p});
      return true;
    }
    default:
      return false;
  }
}

}  // namespace gf
