#include "engine/input/Input.h"

#include <array>
#include <algorithm>
#include <cmath>
#include <deque>

namespace gf {

namespace {
struct PointerState {
  bool held = false, pressed = false, lifted = false, escape = false;
  Vec2 position;
  std::deque<PointerEvent> queue;
  int pendingEscape = 0;
  static constexpr size_t kKeys = size_t(Key::Count);
  std::array<bool, kKeys> keyHeld{}, keyPressed{}, keyLifted{};
  std::deque<std::pair<Key, bool>> keyQueue;
  float wheel = 0, pendingWheel = 0, steer = 0;
};
constexpr std::array<std::string_view, size_t(Key::Count)> kKeyNames{
    "Left", "Right", "Up", "Down", "A", "D", "Space", "Enter", "Escape", "PageUp", "PageDown", "Pause"};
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

bool Input::getKey(Key key) { return key < Key::Count && st().keyHeld[size_t(key)]; }
bool Input::getKeyDown(Key key) { return key < Key::Count && st().keyPressed[size_t(key)]; }
bool Input::getKeyUp(Key key) { return key < Key::Count && st().keyLifted[size_t(key)]; }
void Input::takeKeyDown(Key key) {
  if (key < Key::Count) st().keyPressed[size_t(key)] = false;
}
float Input::steer() { return st().steer; }
float Input::wheel() { return st().wheel; }

std::optional<Key> Input::keyNamed(std::string_view name) {
  for (size_t i = 0; i < kKeyNames.size(); ++i)
    if (kKeyNames[i] == name) return Key(i);
  return std::nullopt;
}
std::string_view Input::keyName(Key key) { return key < Key::Count ? kKeyNames[size_t(key)] : "?"; }

void Input::pushEvent(PointerEvent e) { st().queue.push_back(e); }
void Input::pushEscape() { ++st().pendingEscape; }
void Input::pushKey(Key key, bool down) {
  if (key >= Key::Count) return;
  st().keyQueue.emplace_back(key, down);
  if (key == Key::Escape && down) pushEscape();  // Escape is also the Back of a phone
}
void Input::pushWheel(float steps) { st().pendingWheel += steps; }
void Input::setSteer(float value) { st().steer = std::abs(value) < 0.2f ? 0.0f : std::clamp(value, -1.0f, 1.0f); }

void Input::beginFrame() {
  auto& s = st();
  s.pressed = s.lifted = false;
  s.escape = s.pendingEscape > 0;
  if (s.pendingEscape > 0) --s.pendingEscape;
  s.wheel = s.pendingWheel;
  s.pendingWheel = 0;
  s.keyPressed.fill(false);
  s.keyLifted.fill(false);
  // As with the pointer: a second press of one key waits for the next frame.
  while (!s.keyQueue.empty()) {
    auto [key, down] = s.keyQueue.front();
    size_t k = size_t(key);
    if (down) {
      if (s.keyPressed[k] || s.keyLifted[k]) break;
      if (!s.keyHeld[k]) s.keyPressed[k] = true;
      s.keyHeld[k] = true;
    } else {
      if (s.keyLifted[k]) break;
      if (s.keyHeld[k]) s.keyLifted[k] = true;
      s.keyHeld[k] = false;
    }
    s.keyQueue.pop_front();
  }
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
