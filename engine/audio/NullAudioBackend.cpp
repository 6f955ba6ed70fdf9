#include "engine/audio/NullAudioBackend.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace gf {

const char* audioEventKindName(AudioEvent::Kind kind) {
  switch (kind) {
    case AudioEvent::Kind::Play: return "Play";
    case AudioEvent::Kind::Pause: return "Pause";
    case AudioEvent::Kind::Resume: return "Resume";
    case AudioEvent::Kind::Stop: return "Stop";
    case AudioEvent::Kind::Mute: return "Mute";
    case AudioEvent::Kind::Unmute: return "Unmute";
    case AudioEvent::Kind::Volume: return "Volume";
    case AudioEvent::Kind::OneShot: return "OneShot";
  }
  return "?";
}

NullAudioBackend::NullAudioBackend(std::function<double()> now) : now_(std::move(now)) {
  if (!now_) now_ = [] { return Engine::instance() ? Engine::instance()->time().unscaledTime : 0.0; };
}

NullAudioBackend::Voice& NullAudioBackend::voice(SourceId source) { return voices_[source]; }

void NullAudioBackend::record(AudioEvent::Kind kind, SourceId source, const Voice& v) {
  AudioEvent e{kind};
  e.source = source;
  e.clip = v.clip ? v.clip->name() : "";
  e.volume = v.mix.volume;
  e.loop = v.loop;
  e.muted = v.mix.muted;
  e.at = now_();
  events_.push_back(std::move(e));
}

void NullAudioBackend::play(SourceId source, const AudioClipPtr& clip, bool loop, SourceMix mix) {
  Voice& v = voice(source);
  v.clip = clip;
  v.loop = loop;
  v.mix = mix;
  v.state = Voice::State::Playing;
  v.playedBefore = 0;
  v.resumedAt = now_();
  record(AudioEvent::Kind::Play, source, v);
}

void NullAudioBackend::pause(SourceId source) {
  Voice& v = voice(source);
  if (v.state == Voice::State::Playing) {
    v.playedBefore += now_() - v.resumedAt;
    v.state = Voice::State::Paused;
  }
  record(AudioEvent::Kind::Pause, source, v);
}

void NullAudioBackend::resume(SourceId source) {
  Voice& v = voice(source);
  if (v.state == Voice::State::Paused) {
    v.state = Voice::State::Playing;
    v.resumedAt = now_();
  }
  record(AudioEvent::Kind::Resume, source, v);
}

void NullAudioBackend::stop(SourceId source) {
  Voice& v = voice(source);
  v.state = Voice::State::Stopped;
  oneShots_.erase(source);
  record(AudioEvent::Kind::Stop, source, v);
}

bool NullAudioBackend::isPlaying(SourceId source) const {
  auto it = voices_.find(source);
  if (it == voices_.end() || it->second.state != Voice::State::Playing || !it->second.clip) return false;
  const Voice& v = it->second;
  return v.loop || v.playedBefore + (now_() - v.resumedAt) < v.clip->length();
}

void NullAudioBackend::playOneShot(SourceId source, const AudioClipPtr& clip, float volumeScale, SourceMix mix) {
  if (!clip) return;
  Voice& v = voice(source);
  v.mix = mix;
  AudioEvent e{AudioEvent::Kind::OneShot};
  e.source = source;
  e.clip = clip->name();
  e.volume = mix.volume * volumeScale;
  e.muted = mix.muted;
  e.heard = !mix.muted && e.volume > 0;
  e.at = now_();
  events_.push_back(e);
  oneShots_[source].push_back({events_.size() - 1, e.at + clip->length(), volumeScale});
}

void NullAudioBackend::setMix(SourceId source, SourceMix mix) {
  Voice& v = voice(source);
  const SourceMix old = v.mix;
  v.mix = mix;
  if (mix.muted != old.muted) record(mix.muted ? AudioEvent::Kind::Mute : AudioEvent::Kind::Unmute, source, v);
  if (mix.volume != old.volume) record(AudioEvent::Kind::Volume, source, v);

  // One-shots still sounding follow the source: unmuting lets them be heard.
  auto it = oneShots_.find(source);
  if (it == oneShots_.end()) return;
  const double t = now_();
  auto& list = it->second;
  list.erase(std::remove_if(list.begin(), list.end(), [&](const Sounding& s) { return s.until <= t; }), list.end());
  for (const Sounding& s : list) {
    if (!mix.muted && mix.volume * s.scale > 0) events_[s.event].heard = true;
  }
}

void NullAudioBackend::release(SourceId source) {
  voices_.erase(source);
  oneShots_.erase(source);
}

std::vector<AudioEvent> NullAudioBackend::eventsOf(AudioEvent::Kind kind) const {
  std::vector<AudioEvent> out;
  for (const AudioEvent& e : events_)
    if (e.kind == kind) out.push_back(e);
  return out;
}

std::vector<AudioEvent> NullAudioBackend::heardOneShots() const {
  std::vector<AudioEvent> out;
  for (const AudioEvent& e : events_)
    if (e.kind == AudioEvent::Kind::OneShot && e.heard) out.push_back(e);
  return out;
}

}  // namespace gf
