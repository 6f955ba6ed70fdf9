#include "engine/input/Input.h"

#include <deque>

namespace gf {

namespace {
struct PointerState {
  bool held = false, pressed = false, lifted = false, escape = false;
  Vec2 position;
  std::deque<PointerEvent> queue;
  int pendingEscape = 0;
};
PointerState& st() {
  static PointerState s;
  return s;
}
}  // namespace

bool Input::multiTouchEnabled = false;

bool Input::getMouseButton(int) { return st().held; }
bool Input::getMouseButtonDown(int) { return st().pressed; }
bool Input::getMouseButtonUp(int) { return st().lifted; }
Vec2 Input::mousePosition() { return st().position; }
bool Input::anyKeyEscape() { return st().escape; }

void Input::pushEvent(PointerEvent e) { st().queue.push_back(e); }
void Input::pushEscape() { ++st().pendingEscape; }

void Input::beginFrame() {
  auto& s = st();
  s.pressed = s.lifted = false;
  s.escape = s.pendingEscape > 0;
  if (s.pendingEscape > 0) --s.pendingEscape;
  // A press and a lift in the same frame both count; a second press waits for the next frame
  // so that every press is seen.
  while (!s.queue.empty()) {
    PointerEvent e = s.queue.front();
    if (e.kind == PointerEvent::Kind::Down) {
      if (s.pressed || s.lifted) break;
      s.pressed = true;
      s.held = true;
    } else if (e.kind == PointerEvent::Kind::Up) {
      if (s.lifted) break;
      if (!s.held && !s.pressed) {  // a lift with no press: just move
        s.position = e.position;
        s.queue.pop_front();
        continue;
      }
      s.lifted = true;
      s.held = false;
    }
    s.position = e.position;
    s.queue.pop_front();
  }
}

void Input::reset() { st() = PointerState{}; }

}  // namespace gf
