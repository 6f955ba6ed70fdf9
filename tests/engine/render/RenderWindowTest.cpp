// The window's events as the engine sees them: pointer in bottom-left pixels, first finger only,
// Escape/Back, resize and close. Runs on SDL's dummy video driver (set by ctest).
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/RenderFixture.h"
#include "engine/render/Window.h"

using namespace gf;

namespace {

// Feeds hand-made SDL events to Window::handleEvent() and checks what reaches Input and the
// Engine; a separate table tests fitPlacement(), which needs no window. For pointer and keys the
// path is handleEvent(), then Input::beginFrame(), then the Input queries, so a test calls
// beginFrame() before it looks. Quit and resize are read from the engine straight after the event.
// SDL measures y down from the top of the window while Input measures it up from the bottom, which
// is why the expected heights are mirrored.
class RenderWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    try {
      window = std::make_unique<Window>("test", 200, 400, true);
    } catch (const std::exception& e) {
      // Skipping in SetUp() keeps the test body from running, so the tests can use window without
      // a null check.
      GTEST_SKIP() << "no video driver at all: " << e.what();
    }
  }
  SDL_Event mouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    // The event's members share storage, so just the one that belongs to the type is filled in.
    if (type == SDL_MOUSEMOTION) {
      e.motion.x = x;
      e.motion.y = y;
    } else {
      e.button.button = SDL_BUTTON_LEFT;
      e.button.x = x;
      e.button.y = y;
    }
    return e;
  }
  // Touch positions are fractions of the window from 0 to 1, not pixels.
  SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
  }

  // Declared before window, so it is destroyed after it.
  Engine engine{gftest::headlessConfig(200, 400)};
  std::unique_ptr<Window> window;
};

TEST_F(RenderWindowTest, MouseBecomesThePointerWithTheOriginAtTheBottomLeft) {
  window->handleEvent(mouse(SDL_MOUSEBUTTONDOWN, 10, 20), engine);
  Input::beginFrame();
  EXPECT_TRUE(Input::getMouseButtonDown());
  EXPECT_FLOAT_EQ(Input::mousePosition().x, 10);
  // 400 - 20 = 380.
  EXPECT_FLOAT_EQ(Input::mousePosition().y, 380);
  window->handleEvent(mouse(SDL_MOUSEMOTION, 50, 399), engine);
  window->handleEvent(mouse(SDL_MOUSEBUTTONUP, 50, 399), engine);
  Input::beginFrame();
  EXPECT_TRUE(Input::getMouseButtonUp());
  EXPECT_FLOAT_EQ(Input::mousePosition().y, 1);

  SDL_Event fromTouch = mouse(SDL_MOUSEBUTTONDOWN, 1, 1);
  fromTouch.button.which = SDL_TOUCH_MOUSEID;
  EXPECT_FALSE(window->handleEvent(fromTouch, engine)) << "touches arrive as finger events instead";
}

TEST_F(RenderWindowTest, OnlyTheFirstFingerDrivesThePointer) {
  window->handleEvent(finger(SDL_FINGERDOWN, 1, 0.5f, 0.25f), engine);
  // A second finger while the first is down: neither this press nor the move after it may change
  // the pointer.
  window->handleEvent(finger(SDL_FINGERDOWN, 2, 0.9f, 0.9f), engine);
  window->handleEvent(finger(SDL_FINGERMOTION, 2, 0.8f, 0.8f), engine);
  Input::beginFrame();
  EXPECT_TRUE(Input::getMouseButtonDown());
  EXPECT_FLOAT_EQ(Input::mousePosition().x, 100);
  // A quarter of the way down is 100 of 400 pixels, which is 300 from the bottom.
  EXPECT_FLOAT_EQ(Input::mousePosition().y, 300);
  window->handleEvent(finger(SDL_FINGERUP, 2, 0.8f, 0.8f), engine);
  Input::beginFrame();
  EXPECT_TRUE(Input::getMouseButton()) << "the second finger lifting changes nothing";
  window->handleEvent(finger(SDL_FINGERUP, 1, 0.5f, 0.5f), engine);
  Input::beginFrame();
  EXPECT_TRUE(Input::getMouseButtonUp());
  window->handleEvent(finger(SDL_FINGERDOWN, 2, 0.1f, 0.1f), engine);
  Input::beginFrame();
  EXPECT_TRUE(Input::getMouseButtonDown()) << "once the first lifts, the next finger is the pointer";
}

TEST_F(RenderWindowTest, EscapeBackResizeAndClose) {
  for (SDL_Keycode key : {SDLK_ESCAPE, SDLK_AC_BACK}) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    window->handleEvent(e, engine);
    Input::beginFrame();
    EXPECT_TRUE(Input::anyKeyEscape()) << key;
  }
  SDL_SetWindowSize(window->sdl(), 240, 480);
  // The event carries no size of its own, as its data fields stay zero, so the new size has to be
  // read from the window.
  SDL_Event resized{};
  resized.type = SDL_WINDOWEVENT;
  resized.window.windowID = SDL_GetWindowID(window->sdl());
  resized.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
  window->handleEvent(resized, engine);
  int w = 0, h = 0;
  window->drawableSize(w, h);
  EXPECT_EQ(engine.screenWidth(), w);
  EXPECT_EQ(engine.screenHeight(), h);
  EXPECT_EQ(w, 240);

  SDL_Event quit{};
  quit.type = SDL_QUIT;
  window->handleEvent(quit, engine);
  EXPECT_TRUE(engine.quitRequested());
  EXPECT_TRUE(window->closed());
}

}  // namespace

namespace {

// Builds a key event; without mod no modifier key is held.
SDL_Event key(Uint32 type, SDL_Keycode code, Uint16 mod = 0) {
  SDL_Event e{};
  e.type = type;
  e.key.type = type;
  e.key.keysym.sym = code;
  e.key.keysym.mod = mod;
  return e;
}

TEST_F(RenderWindowTest, KeysAndPadBecomeInputKeys) {
  window->handleEvent(key(SDL_KEYDOWN, SDLK_LEFT), engine);
  // SDL names the key in lower case while Input knows it as "D".
  window->handleEvent(key(SDL_KEYDOWN, SDLK_d), engine);
  Input::beginFrame();
  EXPECT_TRUE(Input::getKeyDown("Left"));
  EXPECT_TRUE(Input::getKey("D"));
  window->handleEvent(key(SDL_KEYUP, SDLK_LEFT), engine);
  Input::beginFrame();
  EXPECT_TRUE(Input::getKeyUp("Left"));
  // The release must clear Left alone; D had no key-up event.
  EXPECT_FALSE(Input::getKey("Left"));
  EXPECT_TRUE(Input::getKey("D")) << "still held";

  SDL_Event pad{};
  pad.type = SDL_CONTROLLERBUTTONDOWN;
  pad.cbutton.button = SDL_CONTROLLER_BUTTON_B;
  window->handleEvent(pad, engine);
  Input::beginFrame();
  EXPECT_TRUE(Input::getKeyDown("Escape"));
  EXPECT_TRUE(Input::anyKeyEscape()) << "the pad's B goes back as Escape does";

  window->handleEvent(key(SDL_KEYDOWN, SDLK_RETURN, KMOD_LALT), engine);
  Input::beginFrame();
  EXPECT_FALSE(Input::getKeyDown("Return")) << "Alt+Enter switches fullscreen and is not Enter";

  window->handleEvent(key(SDL_KEYDOWN, SDLK_q, KMOD_LCTRL), engine);
  // Ctrl+Q asks the engine to quit at once, without waiting for beginFrame().
  EXPECT_TRUE(engine.quitRequested());
}

TEST_F(RenderWindowTest, PointerIsInPixelsOfTheFittedScreen) {
  // The mouse at window y 120 is 20 pixels below the square's top, so it is 200 - 20 = 180 from
  // its bottom. x does not change, as the square fills the width.
  engine.setScreenFit(ScreenFit{0, 1.0f});  // a square screen in the 200 x 400 window: 200 x 200 at y 100
  window->handleEvent(mouse(SDL_MOUSEBUTTONDOWN, 10, 120), engine);
  Input::beginFrame();
  EXPECT_FLOAT_EQ(Input::mousePosition().x, 10);
  EXPECT_FLOAT_EQ(Input::mousePosition().y, 180);
}

// One row of the table: the placement asked for and the one expected back. The name becomes part
// of the test's name, so it may hold only letters, digits and underscores.
struct PlacementCase {
  std::string name;
  WindowPlacement asked;
  WindowPlacement expected;
};

class WindowPlacementFit : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(WindowPlacementFit, WindowFitsTheUsableArea) {
  const SDL_Rect usable{0, 0, 1366, 728};  // a 768-pixel screen less its panel
  // 360 x 540 is the smallest size the window may get.
  EXPECT_EQ(fitPlacement(GetParam().asked, usable, 360, 540), GetParam().expected);
}

// As x and y it means no stored place, and the window is then centred.
constexpr int kUnset = WindowPlacement::kUnset;
// The expected values keep 40 pixels free at the top when a place is chosen. 540 x 960 is cut to
// 728 - 40 = 688 high and 540 * 688 / 960 = 387 wide, with x (1366 - 387) / 2 = 489. The 360 x 640
// window gets y 40 + (688 - 640) / 2 = 64. A place that already fits is left alone, even at y 24,
// while 5000 is pulled back to 1366 - 400 = 966.
INSTANTIATE_TEST_SUITE_P(
    Cases, WindowPlacementFit,
    ::testing::Values(
        PlacementCase{
            "too_tall_shrinks_keeping_its_shape", {kUnset, kUnset, 540, 960, false}, {489, 40, 387, 688, false}},
        PlacementCase{"fitting_window_is_centred", {kUnset, kUnset, 360, 640, false}, {503, 64, 360, 640, false}},
        PlacementCase{"stored_place_is_kept", {100, 50, 400, 600, true}, {100, 50, 400, 600, true}},
        PlacementCase{"place_at_the_top_is_kept", {100, 24, 400, 600, false}, {100, 24, 400, 600, false}},
        PlacementCase{"off_screen_place_comes_back", {5000, -300, 400, 600, false}, {966, 40, 400, 600, false}},
        PlacementCase{
            "tiny_size_grows_to_the_minimum", {kUnset, kUnset, 100, 100, false}, {503, 114, 360, 540, false}}),
    [](const ::testing::TestParamInfo<PlacementCase>& i) { return i.param.name; });

}  // namespace
