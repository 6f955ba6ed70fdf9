#include "engine/audio/AudioSystem.h"

#include <cstdio>

#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/SdlMixerBackend.h"
#include "engine/core/Log.h"

namespace gf {

AudioSystem::AudioSystem(std::unique_ptr<AudioBackend> backend) : backend_(std::move(backend)) {
  if (!backend_) backend_ = std::make_unique<NullAudioBackend>();
}

std::unique_ptr<AudioBackend> AudioSystem::chooseBackend(bool headless) {
  if (headless) return std::make_unique<NullAudioBackend>();
  std::string why;
  if (auto device = SdlMixerBackend::open(&why)) return device;
  warn("playing without sound (%s)", why.c_str());
  return std::make_unique<NullAudioBackend>();
}

AudioSystem* AudioSystem::current() {
  Engine* engine = Engine::instance();
  if (!engine) return nullptr;
  if (auto* audio = engine->system<AudioSystem>()) return audio;
  return engine->addSystem<AudioSystem>(chooseBackend(engine->headless()));
}

NullAudioBackend* AudioSystem::recorder() { return dynamic_cast<NullAudioBackend*>(backend_.get()); }

}  // namespace gf
