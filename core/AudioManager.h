#pragma once
// Music, the named sound effects, the scratch-card loop, and whether vibration is on.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace gf {
class AudioSource;
class AudioClip;
using AudioClipPtr = std::shared_ptr<const AudioClip>;
}  // namespace gf

namespace glassfall {

class AudioManager : public gf::Behaviour {
 public:
  static inline gf::Ref<AudioManager> Instance;
  // True while a full-screen advert is up, when effects stay silent; the advert controller, a
  // service above this folder, sets it.
  static inline std::function<bool()> advertShowing;

  bool vibrationOn = true;
  gf::Ref<gf::AudioSource> ASMusic, ASSFX, ASSC;
  gf::AudioClipPtr BGMusic, ButtonSFX, starSFX, BadgeSFX, ConfettiSFX, BallPlatfromSFX, BallBallSFX, CoinGrabSFX,
      spinWheelSpin, spinWheelPrize, ropeBreakSFX, SpringSFX, ScratchSFX;
  std::vector<gf::AudioClipPtr> BallHitGlassSFX, GlassBreakSFX;

  void awake() override;
  void onEnable() override;
  void start() override;

  void playSFX(const std::string& SFXName, float volume);
  void PlayButtonSFX(bool soundButton);
  void TurfOffMusic(bool offOn);
  void TurfOffSound(bool offOn);
  void BGMusicActivity(bool onORoff);
  void playScratchCardSound(bool playOrPause);
  // The stored music and sound volumes onto the sources (the switches still mute them).
  void ApplyVolumes();

  // Loads the clips the build synthesized and makes the three sources (the start scene does this).
  void loadDefaultClips();

 private:
  gf::AudioClipPtr clipFor(const std::string& name) const;
  bool duplicate_ = false;
};

}  // namespace glassfall
