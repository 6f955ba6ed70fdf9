#pragma once
// Sound for the engine: owns the back end every AudioSource plays through. Headless engines, and
// machines whose audio device will not open, get the recording null back end, so a game runs the
// same with or without speakers.
#include <memory>
#include <string>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Engine.h"

namespace gf {

class NullAudioBackend;

class AudioSystem : public EngineSystem {
 public:
  explicit AudioSystem(std::unique_ptr<AudioBackend> backend);

  // The null back end when `headless`; otherwise the device, or null audio when it cannot open
  // (the reason goes to stderr, once).
  static std::unique_ptr<AudioBackend> chooseBackend(bool headless);
  // The running engine's audio, added on first use with the back end chooseBackend picks.
  // Null when no engine runs.
  static AudioSystem* current();

  AudioBackend& backend() { return *backend_; }
  // The recording back end, or null when a device plays.
  NullAudioBackend* recorder();

  void onBeginFrame() override { backend_->update(); }

 private:
  std::unique_ptr<AudioBackend> backend_;
};

}  // namespace gf
