// The level-complete booking: what it pays and unlocks, and that a process stopped at any one of
// its file operations leaves, after a restart, the state before the win or after it -- never a
// mix, never paid twice.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cstring>
#include <string>

#include "core/GameFacts.h"
#include "core/LevelBooking.h"
#include "core/LevelProgress.h"
#include "core/PrefKeys.h"
#include "engine/storage/FaultPoint.h"
#include "engine/storage/KeyValueStore.h"
#include "support/TempFolder.h"

namespace {

namespace Keys = glassfall::Keys;
using glassfall::LevelBooking;
using glassfall::LevelProgress;

// What a player sees of the booking after a start of the game.
struct Seen {
  int coin, currentLevel, stars, nextStatus;
  bool operator==(const Seen&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Seen& s) {
  return os << "{coin " << s.coin << ", current " << s.currentLevel << ", stars " << s.stars << ", next open "
            << s.nextStatus << "}";
}

// One start of the game over the folder: the store and the progress file, as the game opens them.
struct Start {
  explicit Start(const std::filesystem::path& dir)
      : store(gf::KeyValueStore::fileIn(dir)), progress(dir, &store, glassfall::kLevelCount) {
    progress.CreateLevelInfoJson();
  }
  Seen seen(int level) const {
    return {Keys::Coin.get(store), Keys::CurrentLevel.get(store), progress.GetLevelStarTaken(level),
            progress.GetLevelProgressStatus(level + 1)};
  }
  LevelBooking win(int level, int stars) {
    return LevelBooking::book(&progress, store, level, stars, glassfall::kSceneCount, glassfall::kLevelCount);
  }
  gf::KeyValueStore store;
  LevelProgress progress;
};

class LevelBookingTest : public ::testing::Test {
 protected:
  gftest::TempFolder dir;
};

struct PayCase {
  const char* name;
  int coinsBefore, bestBefore, stars;
  int reward, coinsAfter;
};

class LevelBookingPays : public LevelBookingTest, public ::testing::WithParamInterface<PayCase> {};

TEST_P(LevelBookingPays, OnlyStarsAboveTheBestAndNeverPastTheTopOfTheBalance) {
  const PayCase& c = GetParam();
  Start s(dir.path());
  Keys::Coin.set(s.store, c.coinsBefore);
  s.progress.SetLevelStarTaken(7, c.bestBefore);
  const LevelBooking b = s.win(7, c.stars);
  EXPECT_EQ(b.reward, c.reward);
  EXPECT_EQ(b.nextLevel, 8);
  Start again(dir.path());
  EXPECT_EQ(again.seen(7), (Seen{c.coinsAfter, 8, std::max(c.bestBefore, std::clamp(c.stars, 0, 3)), 1}));
}

INSTANTIATE_TEST_SUITE_P(Cases, LevelBookingPays,
                         ::testing::Values(PayCase{"FirstThreeStars", 0, 0, 3, 30, 30},
                                           PayCase{"OneToThree", 5, 1, 3, 20, 25},
                                           PayCase{"ReplayBelowTheBest", 40, 3, 2, 0, 40},
                                           PayCase{"NoStarsSkipped", 40, 0, 0, 0, 40},
                                           PayCase{"NegativeStarsPayNothing", 40, 0, -2, 0, 40},
                                           PayCase{"BalanceSaturates", INT_MAX - 15, 0, 3, 30, INT_MAX}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(LevelBookingTest, LevelsTheProgressCannotRecordPayNothingAndTheLastWrapsToOne) {
  Start s(dir.path());
  EXPECT_EQ(s.win(0, 3).reward, 0) << "no level 0 to remember the stars of";
  EXPECT_EQ(s.win(5000, 3).reward, 0);
  EXPECT_EQ(Keys::Coin.get(s.store), 0);
  const LevelBooking last = s.win(400, 3);
  EXPECT_EQ(last.reward, 30);
  EXPECT_EQ(last.nextLevel, 1);
  EXPECT_EQ(Keys::CurrentLevel.get(s.store), 1);
  EXPECT_EQ(s.progress.mainObject.Level_Info.size(), 400u) << "nothing past the last level is opened";
}

// The operation the child was stopped at, sent up a pipe before it dies.
int gReportFd = -1;
int gStopAt = 0;
int gReached = 0;

void stopAtTheNth(const char* operation) {
  if (++gReached != gStopAt) return;
  char line[64];
  const int n = std::snprintf(line, sizeof line, "%s #%d", operation, gReached);
  if (::write(gReportFd, line, static_cast<size_t>(n)) < 0) ::_exit(3);
  ::raise(SIGKILL);
}

// A child wins level 3 with three stars and is killed just before its Nth file operation. The
// parent then starts the game again, as a player would, and looks.
TEST_F(LevelBookingTest, KilledAtEveryFileOperationRestartsBeforeOrAfterAndNeverPaysTwice) {
  constexpr int kLevel = 3;
  const Seen before{5, 3, 1, 0};
  const Seen after{25, 4, 3, 1};
  int killedBefore = 0, killedAfter = 0;
  for (int n = 1;; ++n) {
    gftest::TempFolder folder;
    {
      Start s(folder.path());
      Keys::Coin.set(s.store, 5);
      Keys::CurrentLevel.set(s.store, kLevel);
      s.progress.SetLevelProgressStatus(kLevel, 1);
      s.progress.SetLevelStarTaken(kLevel, 1);
      ASSERT_EQ(s.seen(kLevel), before);
    }
    int report[2];
    ASSERT_EQ(::pipe(report), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(report[0]);
      Start s(folder.path());
      gReportFd = report[1];
      gStopAt = n;
      gf::FaultPoint::setHook(stopAtTheNth);
      s.win(kLevel, 3);
      ::_exit(0);
    }
    ::close(report[1]);
    char where[64] = {};
    const ssize_t got = ::read(report[0], where, sizeof where - 1);
    ::close(report[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    SCOPED_TRACE(got > 0 ? std::string("killed before ") + where : std::string("ran to the end"));

    Start restarted(folder.path());
    const Seen seen = restarted.seen(kLevel);
    ASSERT_TRUE(seen == before || seen == after) << "mixed state " << seen;
    (seen == before ? killedBefore : killedAfter)++;
    // The player wins the level again: the stars are paid once in all.
    restarted.win(kLevel, 3);
    EXPECT_EQ(Start(folder.path()).seen(kLevel), after);

    if (WIFEXITED(status)) {
      ASSERT_EQ(WEXITSTATUS(status), 0);
      EXPECT_EQ(seen, after);
      EXPECT_GT(n, 3) << "a booking passes several file operations";
      RecordProperty("fileOperations", n - 1);
      break;
    }
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_LT(n, 200) << "the booking never finished";
  }
  EXPECT_GT(killedBefore, 0);
  EXPECT_GT(killedAfter, 0);
}

}  // namespace
