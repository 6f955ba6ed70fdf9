// The game played through with the recorded drops: every shipped level won with three stars and
// booked in the progress file, the game's end sending the player back to level 1, and the levels
// that have not shipped yet never loaded.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "canvas/GameCanvasControl.h"
#include "core/GameFacts.h"
#include "core/LevelProgress.h"
#include "core/Level_json_manager.h"
#include "core/PrefKeys.h"
#include "engine/core/Engine.h"
#include "scenes/LevelLoader.h"
#include "scenes/Playthrough.h"
#include "screens/complete/LevelCompletePanelControl.h"
#include "support/GameHarness.h"
#include "support/LevelFixture.h"

namespace gftest {
namespace {

using glassfall::Playthrough;
namespace Keys = glassfall::Keys;

class PlaythroughTest : public ::testing::Test {
 protected:
  // The game is played without drawing, as `glassfall playthrough` plays it.
  std::unique_ptr<GameHarness> boot() {
    auto game = std::make_unique<GameHarness>(540, 960, /*render=*/false, /*seed=*/1);
    glassfall::GameCanvasControl::Instance->showMessage = [this](const std::string& title, const std::string&,
                                                                 const std::string&) { messages.push_back(title); };
    return game;
  }
  // The progress file as it lies on disk.
  static glassfall::MainObjectData progressOnDisk(const GameHarness& game) {
    std::ifstream in(game.dataDir() / glassfall::LevelProgress::kFileName);
    std::stringstream text;
    text << in.rdbuf();
    auto data = glassfall::LevelProgress::parse(text.str());
    return data ? *data : glassfall::MainObjectData{};
  }
  static int starsOnDisk(const GameHarness& game) {
    int stars = 0;
    for (const auto& entry : progressOnDisk(game).Level_Info) stars += entry.Level_Star_Number;
    return stars;
  }
  static int allLevelCompletedRecords(const GameHarness& game) {
    int n = 0;
    for (const auto& r : game.analytics("app-events")) n += r.value("name", "") == "All Level Completed" ? 1 : 0;
    return n;
  }
  std::vector<std::string> messages;
};

// Every shipped level through the game's own screens, from level 1 on: a replay of the whole game
// that ends back at level 1 with three stars a level, as heavy as the level replays (the sanitizer
// suite samples it with them).
class WholeGameReplayTest : public PlaythroughTest {};

TEST_F(WholeGameReplayTest, EveryShippedLevelIsWonWithThreeStarsFromLevelOneOn) {
  auto game = boot();
  const int shipped = glassfall::LevelLoader::levelCount();
  glassfall::PlaythroughReport report = Playthrough::run();
  ASSERT_EQ(int(report.levels.size()), shipped) << report.json();
  for (int i = 0; i < shipped; ++i) {
    EXPECT_EQ(report.levels[i].level, i + 1);
    EXPECT_TRUE(report.levels[i].won) << "level " << i + 1;
    EXPECT_EQ(report.levels[i].stars, 3) << "level " << i + 1;
  }
  for (const auto& l : report.levels)
    if (l.attempts > 1)
      std::printf("level %d was won only on try %d: its drops do not always win\n", l.level, l.attempts);
  EXPECT_EQ(starsOnDisk(*game), 3 * shipped) << "Level_Info.json";
  EXPECT_TRUE(report.finishedGame);
  EXPECT_EQ(Keys::CurrentLevel.get(), 1);
  EXPECT_EQ(allLevelCompletedRecords(*game), 1);
}

TEST_F(PlaythroughTest, TheLastLevelEndsTheGameAndPlayStartsAgainAtLevelOne) {
  LevelFixture levels(glassfall::kLevelCount);
  auto game = boot();
  Playthrough::startAt(399);
  glassfall::PlaythroughReport report = Playthrough::run();
  ASSERT_EQ(report.levels.size(), 2u) << report.json();
  EXPECT_EQ(report.levels[1].level, 400);
  EXPECT_TRUE(report.allWon());
  EXPECT_TRUE(report.finishedGame);
  EXPECT_EQ(Keys::CurrentLevel.get(), 1);
  EXPECT_EQ(allLevelCompletedRecords(*game), 1);
  EXPECT_EQ(progressOnDisk(*game).Level_Info.size(), 400u) << "no level past the last";

  // Home, and Play starts the game again at level 1.
  glassfall::LevelCompletePanelControl::Instance->OnHomeButtonPressed();
  game->advance(1);
  glassfall::PlaythroughReport again = Playthrough::run(1);
  ASSERT_EQ(again.levels.size(), 1u) << again.json();
  EXPECT_EQ(again.levels[0].level, 1);
  EXPECT_EQ(allLevelCompletedRecords(*game), 1) << "sent once per finish of the game";
  EXPECT_TRUE(messages.empty());
}

TEST_F(PlaythroughTest, RetryAfterTheLastLevelReplaysIt) {
  LevelFixture levels(glassfall::kLevelCount);
  auto game = boot();
  Playthrough::startAt(400);
  ASSERT_TRUE(Playthrough::run().finishedGame);
  glassfall::LevelCompletePanelControl::Instance->OnRetryButtonPressed();
  game->advance(1);
  EXPECT_EQ(game->engine().scenes().activeSceneIndex(), 400);
  EXPECT_EQ(Keys::CurrentLevel.get(), 400);
}

}  // namespace
}  // namespace gftest
