#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"

namespace gf {

AudioBackend* AudioSource::backend() {
  AudioSystem* audio = AudioSystem::current();
  if (!audio) return nullptr;
  touched_ = true;
  return &audio->backend();
}

void AudioSource::setMute(bool muted) {
  if (mix_.muted == muted) return;
  mix_.muted = muted;
  if (auto* b = backend()) b->setMix(instanceId(), mix_);
}

void AudioSource::setVolume(float v) {
  v = std::clamp(v, 0.0f, 1.0f);
  if (mix_.volume == v) return;
  mix_.volume = v;
  if (auto* b = backend()) b->setMix(instanceId(), mix_);
}

void AudioSource::play() {
  if (!active() || !clip) return;
  if (auto* b = backend()) b->play(instanceId(), clip, loop, mix_);
}

void AudioSource::pause() {
  if (!touched_) return;  // never played: nothing to pause
  if (auto* b = backend()) b->pause(instanceId());
}

void AudioSource::unPause() {
  if (!touched_ || !active()) return;
  if (auto* b = backend()) b->resume(instanceId());
}

void AudioSource::stop() {
  if (!touched_) return;
  if (auto* b = backend()) b->stop(instanceId());
}

bool AudioSource::isPlaying() const {
  if (!touched_) return false;
  AudioSystem* audio = AudioSystem::current();
  return audio && audio->backend().isPlaying(instanceId());
}

void AudioSource::playOneShot(const AudioClipPtr& oneShot, float volumeScale) {
  if (!active() || !oneShot) return;
  if (auto* b = backend()) b->playOneShot(instanceId(), oneShot, std::max(0.0f, volumeScale), mix_);
}

void AudioSource::onEnable() {
  if (playOnAwake) play();
}

void AudioSource::onDisable() { stop(); }

void AudioSource::onDestroy() {
  if (!touched_) return;
  if (auto* b = backend()) b->release(instanceId());
}

}  // namespace gf
