#pragma once
// The primary pointer: mouse or first finger. Screen positions are in pixels with the origin at
// the bottom-left corner, y up. Events arrive between frames and are applied when a frame starts,
// so "pressed this frame" and "lifted this frame" hold for exactly one frame.
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace gf {

// The keys the engine passes on, by what they mean on a desktop keyboard; a gamepad's buttons
// arrive as the same keys (pad left/right as Left/Right, A as Enter, B as Escape, Start as Pause).
enum class Key { Left, Right, Up, Down, A, D, Space, Enter, Escape, PageUp, PageDown, Pause, Count };

struct PointerEvent {
  enum class Kind { Down, Move, Up };
  Kind kind;
  Vec2 position;
};

class Input {
 public:
  static bool getMouseButton(int button = 0);      // held
  static bool getMouseButtonDown(int button = 0);  // pressed this frame
  static bool getMouseButtonUp(int button = 0);    // lifted this frame
  static Vec2 mousePosition();
  static bool anyKeyEscape();                       // Escape/Back pressed this frame
  static bool multiTouchEnabled;                    // off: only the first finger counts

  // Keys: held, pressed this frame, lifted this frame. A press and its lift in one frame count
  // as a press this frame.
  static bool getKey(Key key);
  static bool getKeyDown(Key key);
  static bool getKeyUp(Key key);
  // A press handled by one reader (a button's shortcut) is taken, so no other reader acts on it.
  static void takeKeyDown(Key key);
  // Sideways steer of a stick, -1 .. 1 (0 inside the dead zone).
  static float steer();
  // Mouse wheel steps this frame, positive away from the user.
  static float wheel();
  static std::optional<Key> keyNamed(std::string_view name);  // "Left", "Enter", "PageDown" ...
  static std::string_view keyName(Key key);

  // Feeding (platform layer, scripted pointer in tests).
  static void pushEvent(PointerEvent e);
  static void pushEscape();
  static void pushKey(Key key, bool down);
  static void pushWheel(float steps);
  static void setSteer(float value);
  // Applies queued events for the frame that is starting.
  static void beginFrame();
  static void reset();
};

// Drives the pointer from code, frame by frame, as a finger would.
class ScriptedPointer {
 public:
  static void down(Vec2 screen) { Input::pushEvent({PointerEvent::Kind::Down, screen}); }
  static void move(Vec2 screen) { Input::pushEvent({PointerEvent::Kind::Move, screen}); }
  static void up(Vec2 screen) { Input::pushEvent({PointerEvent::Kind::Up, screen}); }
};

}  // namespace gf
