#pragma once
// The sound device, through SDL2_mixer. Channels 0..7 are reserved for the sources' own voices
// (the music is one of them, a looping source); channels 8..31 are the pool one-shots play on, so
// up to 24 effects overlap before the oldest one gives way.
#include <array>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;

namespace gf {

class SdlMixerBackend : public AudioBackend {
 public:
  static constexpr int kVoiceChannels = 8;
  static constexpr int kEffectChannels = 24;

  // Opens the default audio device; null, with the reason in `error`, when it cannot.
  static std::unique_ptr<SdlMixerBackend> open(std::string* error = nullptr);
  ~SdlMixerBackend() override;
  SdlMixerBackend(const SdlMixerBackend&) = delete;
  SdlMixerBackend& operator=(const SdlMixerBackend&) = delete;

  void play(SourceId source, const AudioClipPtr& clip, bool loop, SourceMix mix) override;
  void pause(SourceId source) override;
  void resume(SourceId source) override;
  void stop(SourceId source) override;
  bool isPlaying(SourceId source) const override;
  void playOneShot(SourceId source, const AudioClipPtr& clip, float volumeScale, SourceMix mix) override;
  void setMix(SourceId source, SourceMix mix) override;
  void release(SourceId source) override;
  const char* name() const override { return "SDL_mixer"; }

  // Effect channels sounding right now.
  int soundingEffects() const;

 private:
  SdlMixerBackend() = default;
  Mix_Chunk* chunk(const AudioClipPtr& clip);
  int voiceOf(SourceId source) const;
  int claimVoice(SourceId source);
  int claimEffectChannel();
  void applyVolume(int channel);

  struct Channel {
    SourceId source = 0;  // owner; 0 when free
    float scale = 1;      // one-shot volume scale
    uint64_t serial = 0;  // start order, to find the oldest
  };
  std::array<Channel, kVoiceChannels + kEffectChannels> channels_{};
  std::unordered_map<std::string, Mix_Chunk*> chunks_;  // by file; null when it failed to load
  std::unordered_map<SourceId, SourceMix> mixes_;
  uint64_t serial_ = 0;
};

}  // namespace gf
