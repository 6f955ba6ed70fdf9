#pragma once
// A sound emitter on a game object: one clip on its own voice (play, pause, unPause, stop), and
// any number of one-shots beside it. Volume and mute apply to both, including one-shots still
// sounding, so muting the effects source silences an effect half-way through.
//
// A disabled source, or one on an inactive object, plays nothing; disabling it stops it, and
// enabling it starts the clip again when playOnAwake is set.
#include <string>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace gf {

class AudioSource : public Behaviour {
 public:
  AudioClipPtr clip;
  bool loop = false;         // read by play()
  bool playOnAwake = false;  // play the clip whenever the source is enabled

  bool mute() const { return mix_.muted; }
  void setMute(bool muted);
  float volume() const { return mix_.volume; }
  void setVolume(float volume);  // clamped to 0..1

  void play();
  void pause();
  void unPause();
  void stop();
  bool isPlaying() const;
  // `clip` once, at volume() * volumeScale, without touching the source's own voice.
  void playOneShot(const AudioClipPtr& oneShot, float volumeScale = 1.0f);

  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

 private:
  AudioBackend* backend();  // null when there is no engine to play through
  bool active() const { return isActiveAndEnabled() && !isDestroyPending(); }

  SourceMix mix_;
  bool touched_ = false;  // the back end has heard of this source, so it must be released
};

}  // namespace gf
