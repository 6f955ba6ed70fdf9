#pragma once
// The back end of headless runs: no device, just a record of everything the game asked to hear,
// so tests can assert it. Voices keep their state (a clip that is not looped stops once its
// length has passed on the engine's unscaled clock), so isPlaying answers as on a device.
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace gf {

struct AudioEvent {
  enum class Kind { Play, Pause, Resume, Stop, Mute, Unmute, Volume, OneShot };
  Kind kind;
  SourceId source = 0;
  std::string clip;    // the clip played, or the one on the source's voice
  float volume = 0;    // the source's volume; for a one-shot, that times its scale
  bool loop = false;   // Play only
  bool muted = false;  // the source was muted when this happened
  bool heard = false;  // one-shots: it sounded, at some moment, unmuted and above volume 0
  double at = 0;       // seconds on the clock
};

const char* audioEventKindName(AudioEvent::Kind kind);

class NullAudioBackend : public AudioBackend {
 public:
  // `now` gives seconds; by default the running engine's unscaled time (0 without an engine).
  explicit NullAudioBackend(std::function<double()> now = {});

  void play(SourceId source, const AudioClipPtr& clip, bool loop, SourceMix mix) override;
  void pause(SourceId source) override;
  void resume(SourceId source) override;
  void stop(SourceId source) override;
  bool isPlaying(SourceId source) const override;
  void playOneShot(SourceId source, const AudioClipPtr& clip, float volumeScale, SourceMix mix) override;
  void setMix(SourceId source, SourceMix mix) override;
  void release(SourceId source) override;
  const char* name() const override { return "null"; }

  const std::vector<AudioEvent>& events() const { return events_; }
  std::vector<AudioEvent> eventsOf(AudioEvent::Kind kind) const;
  // One-shots a player heard, oldest first.
  std::vector<AudioEvent> heardOneShots() const;
  void clear() {
    events_.clear();
    oneShots_.clear();
  }

 private:
  struct Voice {
    AudioClipPtr clip;
    bool loop = false;
    enum class State { Stopped, Playing, Paused } state = State::Stopped;
    double playedBefore = 0;  // seconds of the clip played before the last resume
    double resumedAt = 0;
    SourceMix mix;
  };
  struct Sounding {
    size_t event;  // index in events_
    double until;
    float scale;
  };
  Voice& voice(SourceId source);
  void record(AudioEvent::Kind kind, SourceId source, const Voice& v);

  std::function<double()> now_;
  std::unordered_map<SourceId, Voice> voices_;
  std::unordered_map<SourceId, std::vector<Sounding>> oneShots_;
  std::vector<AudioEvent> events_;
};

}  // namespace gf
