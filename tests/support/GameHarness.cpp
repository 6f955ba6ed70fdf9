#include "support/GameHarness.h"

#include <stdlib.h>

#include "canvas/GameCanvasControl.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "platform/AnalyticsSink.h"
#include "platform/DeviceInfo.h"
#include "platform/Haptics.h"
#include "scenes/GameSession.h"

namespace gftest {

GameHarness::GameHarness(int width, int height, bool render, long long seed,
                         const std::function<void(const std::filesystem::path&)>& beforeBoot) {
  std::string pattern = (std::filesystem::temp_directory_path() / "glassfall-game-XXXXXX").string();
  if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  dataDir_ = pattern;
  glassfall::DeviceInfo::overrideMemory(4096);
  auto haptics = std::make_unique<glassfall::RecordingHaptics>();
  haptics_ = haptics.get();
  glassfall::Haptics::install(std::move(haptics));
  glassfall::AnalyticsSink::clearAll();
  glassfall::SessionOptions options;
  options.dataDir = dataDir_.string();
  options.seed = seed;
  options.headless = true;
  options.width = width;
  options.height = height;
  options.render = render;
  if (beforeBoot) beforeBoot(dataDir_);
  session_ = std::make_unique<glassfall::GameSession>(options);
  session_->bootToHome();
}

GameHarness::~GameHarness() {
  session_.reset();
  glassfall::Haptics::install(nullptr);
  glassfall::DeviceInfo::overrideMemory(std::nullopt);
  glassfall::AnalyticsSink::clearAll();
  std::error_code ec;
  std::filesystem::remove_all(dataDir_, ec);
}

gf::Engine& GameHarness::engine() { return session_->engine(); }

void GameHarness::advance(double seconds) { engine().advance(seconds); }
void GameHarness::frames(int n) { engine().runFrames(n); }

void GameHarness::tap(gf::Vec2 screen) {
  gf::ScriptedPointer::down(screen);
  frames(2);
  gf::ScriptedPointer::up(screen);
  frames(2);
}

void GameHarness::drag(gf::Vec2 from, gf::Vec2 to, int steps) {
  gf::ScriptedPointer::down(from);
  frames(1);
  for (int i = 1; i <= steps; ++i) {
    gf::ScriptedPointer::move(gf::lerp(from, to, float(i) / steps));
    frames(1);
  }
  gf::ScriptedPointer::up(to);
  frames(1);
}

gf::Vec2 GameHarness::centreOf(gf::GameObject* element) const {
  auto* rect = element ? dynamic_cast<gf::RectTransform*>(&element->transform()) : nullptr;
  return rect ? rect->worldRect().center() : gf::Vec2{-1, -1};
}

bool GameHarness::press(gf::GameObject* element) {
  if (!element || !element->activeInHierarchy()) return false;
  gf::Vec2 c = centreOf(element);
  if (c.x < 0 || c.y < 0 || c.x > engine().screenWidth() || c.y > engine().screenHeight()) return false;
  tap(c);
  return true;
}

bool GameHarness::press(const std::string& name) { return press(gf::GameObject::find(name)); }

glassfall::AutoplayResult GameHarness::play(int level, const std::vector<float>& drops, double seconds) {
  return glassfall::LevelAutoplay::play(level, drops, seconds);
}

void GameHarness::loadLevel(int level) {
  // A level is always played on the gameplay panel, whose play area takes the touches.
  if (glassfall::GameCanvasControl::Instance) glassfall::GameCanvasControl::Instance->ShowGamePlayPanel();
  engine().scenes().loadScene(level);
  frames(2);
}

gf::NullAudioBackend* GameHarness::audio() const {
  auto* system = gf::AudioSystem::current();
  return system ? system->recorder() : nullptr;
}

const std::vector<nlohmann::json>& GameHarness::analytics(const std::string& service) const {
  return glassfall::AnalyticsSink::service(service).records();
}

}  // namespace gftest
