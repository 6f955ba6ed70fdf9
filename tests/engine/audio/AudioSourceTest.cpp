// What a player would hear: audio sources over the recording null back end of a headless engine.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/resources/ResourceError.h"
#include "engine/scene/GameObject.h"

using namespace gf;
using Kind = AudioEvent::Kind;

namespace {

// Plays through an engine without a sound device and judges the result by what its back end
// recorded. Calls on the source become AudioEvent entries, and engine.advance lets game time pass
// so that clips can run out. The recorder answers two questions: events and eventsOf list what was
// requested, while heardOneShots lists the one-shots that were audible.
class AudioSourceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    go = GameObject::create("Audio");
    source = go->addComponent<AudioSource>();
    engine.runFrame();
    // The checks are fatal because the tests go on to use rec; a fatal failure in SetUp keeps the
    // test body from running.
    ASSERT_NE(AudioSystem::current(), nullptr);
    rec = AudioSystem::current()->recorder();
    ASSERT_NE(rec, nullptr) << "a headless engine plays through the null back end";
  }
  // Reduces the record to its order of kinds, so one comparison covers a whole history and also
  // shows that nothing extra was recorded.
  std::vector<Kind> kinds() const {
    std::vector<Kind> out;
    for (const AudioEvent& e : rec->events()) out.push_back(e.kind);
    return out;
  }

  // Members are constructed before SetUp runs, so an engine exists by the time it creates the
  // object.
  Engine engine;
  GameObject* go = nullptr;
  AudioSource* source = nullptr;
  NullAudioBackend* rec = nullptr;
};

TEST_F(AudioSourceTest, OneShotIsHeardAtSourceVolumeTimesItsScale) {
  // The first one-shot is heard at 0.8 * 0.5 = 0.4. The second gives no scale and is heard at the
  // source's full 0.8.
  source->setVolume(0.8f);
  source->playOneShot(AudioClip::load("Coin"), 0.5f);
  source->playOneShot(AudioClip::load("GlassBreak_2"));

  auto heard = rec->heardOneShots();
  ASSERT_EQ(heard.size(), 2u);
  EXPECT_EQ(heard[0].clip, "Coin");
  EXPECT_FLOAT_EQ(heard[0].volume, 0.4f);
  EXPECT_EQ(heard[1].clip, "GlassBreak_2");
  EXPECT_FLOAT_EQ(heard[1].volume, 0.8f);
  EXPECT_EQ(heard[0].source, source->instanceId());
  EXPECT_FALSE(source->isPlaying()) << "one-shots leave the source's own voice alone";
  EXPECT_TRUE(rec->eventsOf(Kind::Play).empty());
}

// A one-shot on a muted source is silent unless the source is unmuted while it still sounds (the
// sound toggle plays its click and then unmutes, so the click is heard as sound comes back).
TEST_F(AudioSourceTest, NothingIsHeardWhileMuted) {
  // The clip lasts about 0.6 s, so unmuting at coin / 2 falls near 0.3 s, within the sound, and
  // coin + 0.2 near 0.8 s, after its end.
  const double coin = AudioClip::load("Coin")->length();
  struct Case {
    const char* what;
    // Seconds from the request to the unmuting; nullopt leaves the source muted. 0.0 still counts
    // as given, because the test below asks whether a value is present and not whether it is
    // nonzero.
    std::optional<double> unmuteAfter;
    float volumeScale;
    bool heard;
  } cases[] = {
      {"stays muted", std::nullopt, 1.0f, false},
      {"unmuted in the same frame", 0.0, 1.0f, true},
      {"unmuted while it still sounds", coin / 2, 1.0f, true},
      {"unmuted after it ended", coin + 0.2, 1.0f, false},
      {"played at volume 0, then unmuted", 0.0, 0.0f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Drops the events of the case before, so the counts below belong to this case alone.
    rec->clear();
    source->setMute(true);
    source->playOneShot(AudioClip::load("Coin"), c.volumeScale);
    if (c.unmuteAfter) {
      engine.advance(*c.unmuteAfter);
      source->setMute(false);
    }
    // One second outlasts the clip, so this one-shot is over before the next case changes the
    // muting again.
    engine.advance(1.0);
    EXPECT_EQ(rec->heardOneShots().size(), c.heard ? 1u : 0u);
    ASSERT_EQ(rec->eventsOf(Kind::OneShot).size(), 1u) << "the request itself is still recorded";
    // The flag tells how things stood at the request: it stays true even in the cases that unmuted
    // later.
    EXPECT_TRUE(rec->eventsOf(Kind::OneShot)[0].muted);
  }
}

TEST_F(AudioSourceTest, MusicPausesAndResumesWhereItWas) {
  source->clip = AudioClip::load("BGMusic");
  source->loop = true;
  source->play();
  engine.advance(1.0);
  EXPECT_TRUE(source->isPlaying());

  source->pause();
  EXPECT_FALSE(source->isPlaying());
  engine.advance(5.0);
  EXPECT_FALSE(source->isPlaying());

  source->unPause();
  EXPECT_TRUE(source->isPlaying());
  // Two full lengths on top of the second already played would have ended a clip that does not
  // loop.
  engine.advance(2 * source->clip->length());
  EXPECT_TRUE(source->isPlaying()) << "a looping clip never runs out";

  // Passing time adds no entries, neither during the pause nor when the clip starts over.
  EXPECT_EQ(kinds(), (std::vector<Kind>{Kind::Play, Kind::Pause, Kind::Resume}));
  for (const AudioEvent& e : rec->events()) {
    EXPECT_EQ(e.clip, "BGMusic");
    EXPECT_TRUE(e.loop);
  }
}

TEST_F(AudioSourceTest, UnloopedClipStopsAfterItsLengthNotCountingPauses) {
  source->clip = AudioClip::load("Coin");  // 0.6 s
  source->play();
  engine.advance(0.3);
  EXPECT_TRUE(source->isPlaying());
  source->pause();
  engine.advance(3.0);
  source->unPause();
  EXPECT_TRUE(source->isPlaying()) << "the pause did not use up the clip";
  // The clip has now played 0.3 + 0.4 = 0.7 s, more than its 0.6 s. Had the 3 s pause counted, it
  // would already have ended at the check above.
  engine.advance(0.4);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, MuteSilencesTheVoiceWithoutStoppingIt) {
  source->clip = AudioClip::load("ScratchLoop");
  source->loop = true;
  source->play();
  source->setMute(true);
  EXPECT_TRUE(source->isPlaying());
  source->setMute(false);
  source->setMute(false);  // no change, nothing recorded
  EXPECT_EQ(kinds(), (std::vector<Kind>{Kind::Play, Kind::Mute, Kind::Unmute}));
  EXPECT_EQ(rec->events()[1].clip, "ScratchLoop");

  source->stop();
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, DisabledSourcePlaysNothingAndDisablingStopsIt) {
  source->clip = AudioClip::load("ScratchLoop");
  source->loop = true;
  source->setEnabled(false);
  source->play();
  source->playOneShot(AudioClip::load("Coin"));
  // Unlike a muted source, which still has its one-shot recorded, a disabled one leaves no trace
  // of either request.
  EXPECT_TRUE(rec->events().empty());

  source->playOnAwake = true;
  source->setEnabled(true);
  EXPECT_TRUE(source->isPlaying()) << "playOnAwake starts the clip when enabled";
  // Deactivating the object reaches the source as well, and it is recorded as a stop, not as a
  // pause.
  go->setActive(false);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(kinds(), (std::vector<Kind>{Kind::Play, Kind::Stop}));
}

TEST_F(AudioSourceTest, VolumeIsClampedAndRecorded) {
  // The source starts at volume 1, so 1.7 clamps to 1 and changes nothing. -2 clamps to 0, and the
  // record holds the clamped value.
  source->setVolume(1.7f);
  source->setVolume(-2.0f);
  ASSERT_EQ(rec->eventsOf(Kind::Volume).size(), 1u) << "1.7 clamps to the volume it already had";
  EXPECT_FLOAT_EQ(rec->eventsOf(Kind::Volume)[0].volume, 0.0f);
  EXPECT_FLOAT_EQ(source->volume(), 0.0f);
}

TEST(AudioClipTest, LoadsByNameAndRefusesWhatIsNotThere) {
  auto coin = AudioClip::load("Coin");
  EXPECT_EQ(coin->name(), "Coin");
  EXPECT_EQ(coin->sampleRate(), 44100);
  EXPECT_EQ(coin->channels(), 1);
  EXPECT_NEAR(coin->length(), 0.6, 0.01);
  // This compares pointers, so the second load must return the same object and not an equal copy.
  EXPECT_EQ(AudioClip::load("Coin"), coin) << "one clip per file";
  EXPECT_EQ(AudioClip::load("BGMusic")->channels(), 2);

  // The two lookups differ on a missing clip: find returns null, while load throws an error that
  // names the file it wanted.
  EXPECT_EQ(AudioClip::find("NoSuchSound"), nullptr);
  try {
    AudioClip::load("NoSuchSound");
    FAIL() << "a missing clip must throw";
  } catch (const ResourceError& e) {
    EXPECT_NE(std::string(e.what()).find("audio/NoSuchSound.wav"), std::string::npos) << e.what();
  }
  // The path would lead back to the existing Coin file, yet a name with folder steps in it is
  // refused.
  EXPECT_THROW(AudioClip::load("../audio/Coin"), ResourceError);
}

TEST(AudioSystemTest, HeadlessEngineGetsTheRecorder) {
  Engine engine;
  EXPECT_NE(AudioSystem::current()->recorder(), nullptr);
  EXPECT_EQ(AudioSystem::current(), engine.system<AudioSystem>()) << "added once, found afterwards";
}

}  // namespace
