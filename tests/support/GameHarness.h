#pragma once
// The real game, headless, for scenario tests: the start scene booted into a fresh data folder on
// the virtual clock, with the recording audio back end, recorded haptics and captured analytics.
// Tests drive it with the scripted pointer as a player would.
#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "scenes/LevelAutoplay.h"

namespace gf {
class Engine;
class GameObject;
class NullAudioBackend;
}  // namespace gf

namespace glassfall {
class GameSession;
class RecordingHaptics;
}  // namespace glassfall

namespace gftest {

class GameHarness {
 public:
  // render false: nothing is drawn (fast; for tests that only play). `beforeBoot` may lay out the
  // data folder (a damaged store, a read-only folder) before the game opens it.
  explicit GameHarness(int width = 1080, int height = 1920, bool render = true, long long seed = 7,
                       const std::function<void(const std::filesystem::path& dataDir)>& beforeBoot = {});
  ~GameHarness();

  gf::Engine& engine();
  const std::filesystem::path& dataDir() const { return dataDir_; }

  void advance(double seconds);  // unscaled seconds of frames
  void frames(int n);
  // Pointer in screen pixels (origin bottom-left, y up).
  void tap(gf::Vec2 screen);
  void drag(gf::Vec2 from, gf::Vec2 to, int steps = 8);
  // Taps the middle of a UI element (by object or by name); false when it is not on screen.
  bool press(gf::GameObject* element);
  bool press(const std::string& name);
  gf::Vec2 centreOf(gf::GameObject* element) const;

  // Starts a level as its level button does and plays the drops.
  glassfall::AutoplayResult play(int level, const std::vector<float>& drops, double seconds = 20);
  void loadLevel(int level);

  gf::NullAudioBackend* audio() const;
  glassfall::RecordingHaptics& haptics() const { return *haptics_; }
  const std::vector<nlohmann::json>& analytics(const std::string& service) const;

 private:
  std::filesystem::path dataDir_;
  std::unique_ptr<glassfall::GameSession> session_;
  glassfall::RecordingHaptics* haptics_ = nullptr;
};

}  // namespace gftest
