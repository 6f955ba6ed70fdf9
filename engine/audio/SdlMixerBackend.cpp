#include "engine/audio/SdlMixerBackend.h"
#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace gf {

std::unique_ptr<SdlMixerBackend> SdlMixerBackend::open(std::string* error) {
  auto fail = [&](const std::string& why) -> std::unique_ptr<SdlMixerBackend> {
    if (error) *error = why;
    return nullptr;
  };
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return fail(std::string("SDL audio: ") + SDL_GetError());
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    std::string why = std::string("audio device: ") + Mix_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return fail(why);
  }
  Mix_AllocateChannels(kVoiceChannels + kEffectChannels);
  // Reserved channels are never picked for "any free channel", so voices and effects stay apart.
  Mix_ReserveChannels(kVoiceChannels);
  return std::unique_ptr<SdlMixerBackend>(new SdlMixerBackend());
}

SdlMixerBackend::~SdlMixerBackend() {
  Mix_HaltChannel(-1);
  for (auto& [path, c] : chunks_)
    if (c) Mix_FreeChunk(c);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlMixerBackend::chunk(const AudioClipPtr& clip) {
  if (!clip) return nullptr;
  auto [it, fresh] = chunks_.try_emplace(clip->path().string(), nullptr);
  if (fresh) {
    it->second = Mix_LoadWAV(it->first.c_str());
    // Remembered as missing, so a broken file is reported once rather than every time it plays.
    if (!it->second) warn("cannot load sound %s: %s", it->first.c_str(), Mix_GetError());
  }
  return it->second;
}

int SdlMixerBackend::voiceOf(SourceId source) const {
  for (int ch = 0; ch < kVoiceChannels; ++ch)
    if (channels_[ch].source == source) return ch;
  return -1;
}

int SdlMixerBackend::claimVoice(SourceId source) {
  if (int ch = voiceOf(source); ch >= 0) return ch;
  auto take = [&](int ch) {
    channels_[ch] = {source, 1, ++serial_};
    return ch;
  };
  for (int ch = 0; ch < kVoiceChannels; ++ch)
    if (channels_[ch].source == 0) return take(ch);
  // All taken: reuse one whose source has finished (a paused voice still counts as playing).
  for (int ch = 0; ch < kVoiceChannels; ++ch)
    if (!Mix_Playing(ch)) return take(ch);
  return -1;
}

int SdlMixerBackend::claimEffectChannel() {
  int oldest = kVoiceChannels;
  for (int ch = kVoiceChannels; ch < kVoiceChannels + kEffectChannels; ++ch) {
    if (!Mix_Playing(ch)) return ch;
    if (channels_[ch].serial < channels_[oldest].serial) oldest = ch;
  }
  Mix_HaltChannel(oldest);
  return oldest;
}

void SdlMixerBackend::applyVolume(int channel) {
  const Channel& c = channels_[channel];
  auto it = mixes_.find(c.source);
  const SourceMix mix = it == mixes_.end() ? SourceMix{} : it->second;
  const float v = mix.muted ? 0.0f : std::clamp(mix.volume * c.scale, 0.0f, 1.0f);
  Mix_Volume(channel, static_cast<int>(std::lround(v * MIX_MAX_VOLUME)));
}

void SdlMixerBackend::play(SourceId source, const AudioClipPtr& clip, bool loop, SourceMix mix) {
  mixes_[source] = mix;
  Mix_Chunk* c = chunk(clip);
  if (!c) return;
  const int ch = claimVoice(source);
  if (ch < 0) {
    warn("no free voice for sound %s", clip->name().c_str());
    return;
  }
  Mix_HaltChannel(ch);
  channels_[ch].scale = 1;
  applyVolume(ch);  // before starting, so the first samples are already at the right level
  Mix_PlayChannel(ch, c, loop ? -1 : 0);
}

void SdlMixerBackend::pause(SourceId source) {
  if (int ch = voiceOf(source); ch >= 0) Mix_Pause(ch);
}

void SdlMixerBackend::resume(SourceId source) {
  if (int ch = voiceOf(source); ch >= 0) Mix_Resume(ch);
}

void SdlMixerBackend::stop(SourceId source) {
  if (int ch = voiceOf(source); ch >= 0) Mix_HaltChannel(ch);
  for (int ch = kVoiceChannels; ch < kVoiceChannels + kEffectChannels; ++ch)
    if (channels_[ch].source == source) {
      Mix_HaltChannel(ch);
      channels_[ch].source = 0;
    }
}

bool SdlMixerBackend::isPlaying(SourceId source) const {
  const int ch = voiceOf(source);
  return ch >= 0 && Mix_Playing(ch) && !Mix_Paused(ch);
}

void SdlMixerBackend::playOneShot(SourceId source, const AudioClipPtr& clip, float volumeScale, SourceMix mix) {
  mixes_[source] = mix;
  Mix_Chunk* c = chunk(clip);
  if (!c) return;
  const int ch = claimEffectChannel();
  channels_[ch] = {source, volumeScale, ++serial_};
  applyVolume(ch);
  Mix_PlayChannel(ch, c, 0);
}

void SdlMixerBackend::setMix(SourceId source, SourceMix mix) {
  mixes_[source] = mix;
  for (int ch = 0; ch < kVoiceChannels + kEffectChannels; ++ch)
    if (channels_[ch].source == source) applyVolume(ch);
}

void SdlMixerBackend::release(SourceId source) {
  stop(source);
  if (int ch = voiceOf(source); ch >= 0) channels_[ch].source = 0;
  mixes_.erase(source);
}

int SdlMixerBackend::soundingEffects() const {
  int n = 0;
  for (int ch = kVoiceChannels; ch < kVoiceChannels + kEffectChannels; ++ch) n += Mix_Playing(ch) ? 1 : 0;
  return n;
}

}  // namespace gf
