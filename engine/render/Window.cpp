#include "engine/render/Window.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"

namespace gf {

namespace {

// Room left above a window for its title bar, in points.
constexpr int kTitleBar = 40;

// A pad's buttons as the keys they stand for.
const char* padKeyOf(Uint8 button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return "Left";
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return "Right";
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return "Up";
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return "Down";
    case SDL_CONTROLLER_BUTTON_A: return "Return";
    case SDL_CONTROLLER_BUTTON_B: return "Escape";
    case SDL_CONTROLLER_BUTTON_START: return "Pause";
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return "PageUp";
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return "PageDown";
    default: return nullptr;
  }
}

// The usable bounds of the display that holds the point, else of the first display.
SDL_Rect usableAround(int x, int y) {
  SDL_Rect r{0, 0, 1280, 720};
  int n = SDL_GetNumVideoDisplays();
  for (int i = 0; i < n; ++i) {
    SDL_Rect u;
    if (SDL_GetDisplayUsableBounds(i, &u) != 0) continue;
    SDL_Point p{x, y};
    if (SDL_PointInRect(&p, &u)) return u;
  }
  if (n > 0 && SDL_GetDisplayUsableBounds(0, &r) != 0) SDL_GetDisplayBounds(0, &r);
  return r;
}

}  // namespace

WindowPlacement fitPlacement(WindowPlacement asked, const SDL_Rect& usable, int minWidth, int minHeight) {
  WindowPlacement out = asked;
  int maxW = std::max(minWidth, usable.w), maxH = std::max(minHeight, usable.h - kTitleBar);
  int w = std::max(1, asked.width), h = std::max(1, asked.height);
  if (w > maxW || h > maxH) {
    double scale = std::min(double(maxW) / w, double(maxH) / h);
    w = int(std::lround(w * scale));
    h = int(std::lround(h * scale));
  }
  out.width = std::clamp(w, minWidth, maxW);
  out.height = std::clamp(h, minHeight, maxH);
  int left = usable.x, top = usable.y + kTitleBar;
  int right = std::max(left, usable.x + usable.w - out.width);
  int bottom = std::max(top, usable.y + usable.h - out.height);
  if (asked.x == WindowPlacement::kUnset || asked.y == WindowPlacement::kUnset) {
    out.x = (left + right) / 2;
    out.y = (top + bottom) / 2;
  } else {
    out.x = std::clamp(asked.x, left, right);
    // A stored place whose top is on the display is where the window manager put the window,
    // title bar and all: kept as it is (a window dragged to the top came back lower by the room
    // guessed for a title bar). One off the display comes back with that room.
    bool topOnDisplay = asked.y >= usable.y && asked.y <= bottom;
    out.y = topOnDisplay ? asked.y : std::clamp(asked.y, top, bottom);
  }
  return out;
}

bool Window::displayAvailable() {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
  const char* driver = SDL_GetCurrentVideoDriver();
  bool real = driver && std::string(driver) != "dummy" && std::string(driver) != "offscreen" &&
              SDL_GetNumVideoDisplays() > 0;
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return real;
}

void Window::showMessage(const std::string& title, const std::string& text) {
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), text.c_str(), nullptr);
}

Window::Window(const std::string& title, int width, int height, bool resizable)
    : Window(title, WindowPlacement{WindowPlacement::kUnset, WindowPlacement::kUnset, width, height, false}, resizable,
             160, 240) {}

Window::Window(const std::string& title, WindowPlacement placement, bool resizable, int minWidth, int minHeight) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
    throw std::runtime_error(std::string("no display: ") + SDL_GetError());
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  bool placed = placement.x != WindowPlacement::kUnset && placement.y != WindowPlacement::kUnset;
  SDL_Rect usable = placed ? usableAround(placement.x + placement.width / 2, placement.y) : usableAround(-1, -1);
  windowed_ = fitPlacement(placement, usable, minWidth, minHeight);
  windowed_.fullscreen = false;
  // Hidden until placed and sized, so it never flashes at a wrong size or place.
  Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN | (resizable ? SDL_WINDOW_RESIZABLE : 0);
  window_ = SDL_CreateWindow(title.c_str(), windowed_.x, windowed_.y, windowed_.width, windowed_.height, flags);
  if (!window_) {
    std::string why = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    throw std::runtime_error("cannot open a window: " + why);
  }
  minWidth_ = std::max(1, minWidth);
  minHeight_ = std::max(1, minHeight);
  applyMinimumSize();
  if (placement.fullscreen) SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
  SDL_ShowWindow(window_);
  openGamepads();
}

Window::~Window() {
  if (hand_) SDL_FreeCursor(hand_);
  if (arrow_) SDL_FreeCursor(arrow_);
  if (pad_) SDL_GameControllerClose(pad_);
  if (SDL_WasInit(SDL_INIT_GAMECONTROLLER)) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void Window::applyMinimumSize() { SDL_SetWindowMinimumSize(window_, minWidth_, minHeight_); }

void Window::setHandCursor(bool hand) {
  SDL_Cursor*& cursor = hand ? hand_ : arrow_;
  if (!cursor) cursor = SDL_CreateSystemCursor(hand ? SDL_SYSTEM_CURSOR_HAND : SDL_SYSTEM_CURSOR_ARROW);
  if (cursor) SDL_SetCursor(cursor);
}

void Window::openGamepads() {
  if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER) && SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) return;
  for (int i = 0; i < SDL_NumJoysticks() && !pad_; ++i)
    if (SDL_IsGameController(i)) pad_ = SDL_GameControllerOpen(i);
}

bool Window::fullscreen() const {
  return (SDL_GetWindowFlags(window_) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP)) != 0;
}

void Window::setFullscreen(bool on) {
  if (on == fullscreen()) return;
  if (on) rememberWindowed();
  SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  if (!on) {
    SDL_SetWindowSize(window_, windowed_.width, windowed_.height);
    SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
  }
}

void Window::rememberWindowed() {
  if (fullscreen() || (SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_MAXIMIZED))) return;
  SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
  SDL_GetWindowSize(window_, &windowed_.width, &windowed_.height);
}

WindowPlacement Window::placement() const {
  WindowPlacement p = windowed_;
  p.fullscreen = fullscreen();
  return p;
}

void Window::setIcon(SDL_Surface* icon) {
  if (icon) SDL_SetWindowIcon(window_, icon);
}

bool Window::setIconFile(const std::string& path) {
  SDL_Surface* icon = IMG_Load(path.c_str());
  if (!icon) return false;
  setIcon(icon);
  SDL_FreeSurface(icon);
  return true;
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
  PixelRect area{0, 0, dw, dh};
  if (Engine* e = Engine::instance()) area = e->screenArea();
  return {x * sx - area.x, float(area.y + area.h) - y * sy};
}

void Window::pollEvents(Engine& engine) {
  SDL_Event e;
  while (SDL_PollEvent(&e)) handleEvent(e, engine);
}

bool Window::handleKey(const SDL_KeyboardEvent& key, Engine& engine) {
  bool down = key.type == SDL_KEYDOWN;
  SDL_Keycode code = key.keysym.sym;
  Uint16 mod = key.keysym.mod;
  if (down && !key.repeat) {
    if (code == SDLK_F11 || ((code == SDLK_RETURN || code == SDLK_KP_ENTER) && (mod & KMOD_ALT))) {
      setFullscreen(!fullscreen());
      return true;
    }
    if (code == SDLK_q && (mod & (KMOD_CTRL | KMOD_GUI))) {
      closed_ = true;
      engine.requestQuit();
      return true;
    }
  }
  // A held key repeats; the game sees one press.
  if (key.repeat) return true;
  Input::pushKey(SDL_GetKeyName(code), down);
  return true;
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
        // Where nothing keeps to the size hints (no window manager), the window grows back to its
        // smallest size itself rather than shrink the game to a stamp.
        int pw = 0, ph = 0;
        SDL_GetWindowSize(window_, &pw, &ph);
        if (!fullscreen() && (pw < minWidth_ || ph < minHeight_))
          SDL_SetWindowSize(window_, std::max(pw, minWidth_), std::max(ph, minHeight_));
        int w = 0, h = 0;
        drawableSize(w, h);
        if (w > 0 && h > 0) engine.setScreenSize(w, h);
        rememberWindowed();
      } else if (e.window.event == SDL_WINDOWEVENT_MOVED) {
        rememberWindowed();
      }
      return true;
    case SDL_APP_WILLENTERBACKGROUND: engine.setApplicationPaused(true); return true;
    case SDL_APP_DIDENTERFOREGROUND: engine.setApplicationPaused(false); return true;
    case SDL_KEYDOWN:
    case SDL_KEYUP: return handleKey(e.key, engine);
    case SDL_MOUSEWHEEL:
      if (e.wheel.which == SDL_TOUCH_MOUSEID) return false;
      Input::pushWheel(float(e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y));
      return true;
    case SDL_CONTROLLERDEVICEADDED:
      if (!pad_) pad_ = SDL_GameControllerOpen(e.cdevice.which);
      return true;
    case SDL_CONTROLLERDEVICEREMOVED:
      if (pad_ && SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad_)) == e.cdevice.which) {
        SDL_GameControllerClose(pad_);
        pad_ = nullptr;
        Input::setSteer(0);
      }
      return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      if (const char* k = padKeyOf(e.cbutton.button)) Input::pushKey(k, e.type == SDL_CONTROLLERBUTTONDOWN);
      return true;
    case SDL_CONTROLLERAXISMOTION:
      if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) Input::setSteer(e.caxis.value / 32767.0f);
      return true;
    // Mouse events SDL makes up from touches are skipped: the finger events below carry them.
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return false;
      Input::pushEvent(
          {e.type == SDL_MOUSEBUTTONDOWN ? Kind::Down : Kind::Up, toScreen(float(e.button.x), float(e.button.y))});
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
      PixelRect area = engine.screenArea();
      // normalised, top-left origin
      Vec2 p{e.tfinger.x * dw - area.x, float(area.y + area.h) - e.tfinger.y * dh};
      Kind kind = e.type == SDL_FINGERDOWN ? Kind::Down : e.type == SDL_FINGERUP ? Kind::Up : Kind::Move;
      if (kind == Kind::Up) fingerDown_ = false;
      Input::pushEvent({kind, p});
      return true;
    }
    default: return false;
  }
}

}  // namespace gf
