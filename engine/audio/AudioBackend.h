#pragma once
// What an audio source asks of the sound device. Each source has one voice of its own (play,
// pause, resume, stop; music is a looping source) and may fire any number of one-shots, which
// go to a shared pool of effect channels so that overlapping effects never cut each other off.
// A source's volume and mute apply to its voice and to its one-shots still sounding.
#include <cstdint>

#include "engine/audio/AudioClip.h"

namespace gf {

using SourceId = uint64_t;

struct SourceMix {
  float volume = 1;  // 0..1
  bool muted = false;
};

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;

  // Starts `clip` on the source's voice from the beginning, replacing what it played.
  virtual void play(SourceId source, const AudioClipPtr& clip, bool loop, SourceMix mix) = 0;
  virtual void pause(SourceId source) = 0;
  virtual void resume(SourceId source) = 0;
  // Stops the voice and the source's one-shots.
  virtual void stop(SourceId source) = 0;
  // The voice is sounding (started, not paused, not run to its end).
  virtual bool isPlaying(SourceId source) const = 0;
  // Plays `clip` once at the source's volume times `volumeScale`, beside whatever else sounds.
  virtual void playOneShot(SourceId source, const AudioClipPtr& clip, float volumeScale, SourceMix mix) = 0;
  virtual void setMix(SourceId source, SourceMix mix) = 0;
  // The source is gone: silence it and forget it.
  virtual void release(SourceId source) = 0;
  // Once a frame.
  virtual void update() {}
  virtual const char* name() const = 0;
};

}  // namespace gf
