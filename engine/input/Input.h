#pragma once
// The primary pointer (mouse or first finger) and the keyboard. Screen positions are in pixels
// with the origin at the bottom-left corner, y up. Events arrive between frames and are applied
// when a frame starts, so "pressed this frame" and "lifted this frame" hold for exactly one frame.
//
// Keys go by their SDL names ("Escape", "Return", "Space", "Left", "A", "AC Back"), compared
// without regard to case:   if (Input::getKeyDown("space")) ...
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace gf {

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
  static bool getKey(std::string_view name);      // held
  static bool getKeyDown(std::string_view name);  // pressed this frame
  static bool getKeyUp(std::string_view name);    // released this frame
  static bool anyKeyEscape();                     // Escape/Back pressed this frame
  // Went down this frame, whether or not a reader has taken the press since.
  static bool keyWentDown(std::string_view name);
  static bool anyKeyWentDown();
  // A press one reader acted on (a panel's main button) is taken: later readers no longer see it.
  static void takeKeyDown(std::string_view name);
  // Sideways steer of a gamepad's stick, -1 .. 1 (0 inside the dead zone).
  static float steer();
  // Mouse wheel notches this frame, positive away from the user.
  static float wheel();
  static bool multiTouchEnabled;  // off: only the first finger counts

  // The usual spelling of a key name ("escape" -> "Escape"), or empty for a name no keyboard has.
  static std::string keyName(std::string_view name);

  // Feeding (platform layer, scripted pointer and keys in tests and the driver).
  static void pushEvent(PointerEvent e);
  static void pushKey(std::string_view name, bool down);
  static void pushEscape();  // Escape pressed and released
  static void pushWheel(float notches);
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
