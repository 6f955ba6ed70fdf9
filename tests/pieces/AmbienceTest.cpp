// The outdoors' sound: every level may bring one, the first lives on across levels and sounds
// only while a level is on screen and the effects are on.
#include <gtest/gtest.h>

#include "core/AudioManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneManager.h"
#include "pieces/AmbienceControl.h"
#include "pieces/PieceLevels.h"

namespace {

using glassfall::AmbienceControl;

int startsOfTheLoop(gftest::PieceLevels& levels) {
  int n = 0;
  for (const auto& e : levels.game.audio()->eventsOf(gf::AudioEvent::Kind::Play)) n += e.clip == "Ambience";
  return n;
}

TEST(Ambience, TheFirstLivesOnFromLevelToLevelAndRestsOffThem) {
  gftest::PieceLevels levels;
  levels.load(R"({"name": "Ambience", "prefab": "Ambience"})");
  gf::GameObject* first = gf::GameObject::find("Ambience");
  ASSERT_NE(first, nullptr);
  gf::AudioSource* source = first->getComponent<gf::AudioSource>();
  ASSERT_NE(source, nullptr);
  ASSERT_TRUE(source->clip) << "the loop is among the sounds";
  EXPECT_TRUE(source->isPlaying()) << "it sounds while a level is on";

  levels.game.loadLevel(1);  // the next level brings its own
  auto all = gf::GameObject::findObjectsOfType<AmbienceControl>();
  ASSERT_EQ(all.size(), 1u);
  EXPECT_EQ(all[0]->gameObject(), first) << "the first lives on; the newcomer goes";
  EXPECT_TRUE(source->isPlaying());
  EXPECT_EQ(startsOfTheLoop(levels), 1) << "it never starts over";

  glassfall::AudioManager::Instance->ASSFX->setMute(true);  // the player turns the effects off
  levels.game.frames(2);
  EXPECT_FALSE(source->isPlaying());
  glassfall::AudioManager::Instance->ASSFX->setMute(false);
  levels.game.frames(2);
  EXPECT_TRUE(source->isPlaying());

  levels.game.engine().scenes().loadScene(0);  // home
  levels.game.frames(2);
  ASSERT_EQ(gf::GameObject::find("Ambience"), first) << "it waits off the levels";
  EXPECT_FALSE(source->isPlaying());
  levels.game.loadLevel(1);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_EQ(startsOfTheLoop(levels), 1);
}

}  // namespace
