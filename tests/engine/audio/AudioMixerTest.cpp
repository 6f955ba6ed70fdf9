// The SDL_mixer back end on a real (under ctest, SDL's dummy) audio device.
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/SdlMixerBackend.h"

using namespace gf;

namespace {

// Drives the mixer back end directly by source number. A voice started with play and the one-shots
// of playOneShot use separate channel pools, and the tests fill each to see what happens when it
// is full: a new one-shot displaces the oldest, while a new voice is turned down. Where no device
// opens, SetUp skips the test before its body can use the null mixer.
class AudioMixerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string why;
    mixer = SdlMixerBackend::open(&why);
    if (!mixer) GTEST_SKIP() << "no audio device: " << why;
  }
  std::unique_ptr<SdlMixerBackend> mixer;
  // Long enough that nothing ends on its own while a test looks.
  AudioClipPtr longClip = AudioClip::load("BGMusic");
};

TEST_F(AudioMixerTest, OverlappingOneShotsEachGetAChannelUntilThePoolIsFull) {
  for (int i = 0; i < SdlMixerBackend::kEffectChannels; ++i) mixer->playOneShot(1, longClip, 0.1f, {});
  EXPECT_EQ(mixer->soundingEffects(), SdlMixerBackend::kEffectChannels);
  mixer->playOneShot(2, longClip, 0.1f, {});
  EXPECT_EQ(mixer->soundingEffects(), SdlMixerBackend::kEffectChannels) << "the oldest gave way";

  // Source 2 holds one channel by now and source 1 the others, so the count must fall by exactly
  // one.
  mixer->stop(2);
  EXPECT_EQ(mixer->soundingEffects(), SdlMixerBackend::kEffectChannels - 1) << "stop ends that source's one-shots only";
  EXPECT_FALSE(mixer->isPlaying(1)) << "one-shots are not the source's voice";
}

TEST_F(AudioMixerTest, VoicePausesResumesAndStops) {
  mixer->play(7, longClip, true, {0.5f, false});
  mixer->playOneShot(8, longClip, 1.0f, {});
  EXPECT_TRUE(mixer->isPlaying(7));
  EXPECT_EQ(mixer->soundingEffects(), 1) << "a voice does not take an effect channel";
  mixer->pause(7);
  EXPECT_FALSE(mixer->isPlaying(7));
  mixer->resume(7);
  EXPECT_TRUE(mixer->isPlaying(7));
  mixer->setMix(7, {0.5f, true});
  EXPECT_TRUE(mixer->isPlaying(7)) << "muting keeps it going";
  // Releasing source 7 ends its voice, while the one-shot of source 8 keeps sounding.
  mixer->release(7);
  EXPECT_FALSE(mixer->isPlaying(7));
  EXPECT_EQ(mixer->soundingEffects(), 1);
}

TEST_F(AudioMixerTest, MoreSourcesThanVoicesReuseFinishedOnes) {
  for (SourceId s = 1; s <= SdlMixerBackend::kVoiceChannels; ++s) mixer->play(s, longClip, false, {});
  mixer->play(100, longClip, false, {});
  EXPECT_FALSE(mixer->isPlaying(100)) << "no voice free: nothing is cut off for it";
  // Stopping source 3 frees one voice, which the repeated play for source 100 then takes.
  mixer->stop(3);
  mixer->play(100, longClip, false, {});
  EXPECT_TRUE(mixer->isPlaying(100));
  EXPECT_FALSE(mixer->isPlaying(3));
}

}  // namespace
