// Play and Next start the level the store names, and never a scene that is not there: a value
// that is no level of the game means level 1, and a level that has not shipped yet is coming soon.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "canvas/GameCanvasControl.h"
#include "core/PrefKeys.h"
#include "engine/core/Engine.h"
#include "screens/home/HomePanelControl.h"
#include "support/GameHarness.h"
#include "support/LevelFixture.h"

namespace gftest {
namespace {

using glassfall::GameCanvasControl;
namespace Keys = glassfall::Keys;

constexpr int kShipped = 12;  // levels of the fixture: 13..400 have not shipped

struct StoredCase {
  const char* name;
  int stored;
  int loads;  // scene Play loads; 0: none, the home screen stays
  int storedAfter;
  bool comingSoon;
  friend void PrintTo(const StoredCase& c, std::ostream* os) { *os << "stored " << c.stored; }
};

class StoredLevelTest : public ::testing::TestWithParam<StoredCase> {
 protected:
  void SetUp() override {
    fixture_ = std::make_unique<LevelFixture>(kShipped);
    game_ = std::make_unique<GameHarness>(540, 960, /*render=*/false);
    GameCanvasControl::Instance->showMessage = [this](const std::string& title, const std::string&,
                                                      const std::string&) { messages.push_back(title); };
  }
  void TearDown() override {
    game_.reset();
    fixture_.reset();
  }
  std::unique_ptr<LevelFixture> fixture_;
  std::unique_ptr<GameHarness> game_;
  std::vector<std::string> messages;
};

TEST_P(StoredLevelTest, PlayStartsTheStoredLevelOrNothing) {
  const StoredCase& c = GetParam();
  Keys::CurrentLevel.set(c.stored);
  glassfall::HomePanelControl::Instance->OnPlayButtonPressed();
  game_->advance(1);
  EXPECT_EQ(game_->engine().scenes().activeSceneIndex(), c.loads);
  EXPECT_EQ(Keys::CurrentLevel.get(), c.storedAfter);
  EXPECT_EQ(messages, c.comingSoon ? std::vector<std::string>{"Coming soon"} : std::vector<std::string>{});
  EXPECT_EQ(GameCanvasControl::Instance->FromPlayButton, false);
}

INSTANTIATE_TEST_SUITE_P(Stored, StoredLevelTest,
                         ::testing::Values(StoredCase{"None", 0, 1, 1, false}, StoredCase{"Negative", -4, 1, 1, false},
                                           StoredCase{"PastTheLastLevel", 401, 1, 1, false},
                                           StoredCase{"FarPast", 1000000, 1, 1, false},
                                           StoredCase{"Shipped", 7, 7, 7, false},
                                           StoredCase{"LastShipped", kShipped, kShipped, kShipped, false},
                                           StoredCase{"NotShippedYet", kShipped + 1, 0, kShipped + 1, true},
                                           StoredCase{"LastOfTheGameNotShipped", 400, 0, 400, true}),
                         [](const ::testing::TestParamInfo<StoredCase>& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace gftest
