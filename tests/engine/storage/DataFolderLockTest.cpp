// One process at a time owns a data folder: a second one is refused (naming the owner) or waits
// its turn, and an owner that was killed leaves the folder free.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <thread>

#include "app/ProgramRun.h"
#include "engine/storage/DataFolderLock.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using gf::DataFolderLock;

// A child that owns `folder` until it reads a byte from the pipe (or is killed); returns its pid
// once it owns it.
struct Owner {
  pid_t pid = -1;
  int release = -1;
  explicit Owner(const fs::path& folder) {
    int up[2], down[2];
    if (::pipe(up) != 0 || ::pipe(down) != 0) return;
    pid = ::fork();
    if (pid == 0) {
      ::close(up[0]);
      ::close(down[1]);  // else the child never sees its own end of the pipe close
      auto lock = DataFolderLock::acquire(folder, "the first game", 0ms);
      char c = 1;
      if (::write(up[1], &c, 1) != 1) ::_exit(2);
      if (::read(down[0], &c, 1) < 0) ::_exit(3);
      ::_exit(0);
    }
    ::close(up[1]);
    ::close(down[0]);
    char c;
    if (::read(up[0], &c, 1) != 1) pid = -1;
    ::close(up[0]);
    release = down[1];
  }
  void letGo() {
    ::close(release);
    ::waitpid(pid, nullptr, 0);
  }
  void kill() {
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    ::close(release);
  }
};

TEST(DataFolderLockTest, ASecondProcessIsRefusedNamingTheOwnerOrWaitsItsTurn) {
  gftest::TempFolder dir;
  Owner first(dir.path());
  ASSERT_GT(first.pid, 0);
  try {
    DataFolderLock::acquire(dir.path(), "the second game", 0ms);
    ADD_FAILURE() << "two owners of one folder";
  } catch (const gf::DataFolderInUse& e) {
    EXPECT_EQ(e.owner(), "the first game (process " + std::to_string(first.pid) + ")");
    EXPECT_NE(std::string(e.what()).find(dir.path().string()), std::string::npos) << e.what();
  }

  // A tool waits, told once whom it waits for, and has the folder when the owner lets go.
  int told = 0;
  std::thread release([&] {
    std::this_thread::sleep_for(300ms);
    first.letGo();
  });
  auto lock = DataFolderLock::acquire(dir.path(), "a tool", 20s, [&](const std::string&) { ++told; });
  release.join();
  EXPECT_TRUE(lock->held());
  EXPECT_EQ(told, 1);
}

TEST(DataFolderLockTest, AKilledOwnerLeavesTheFolderFree) {
  gftest::TempFolder dir;
  Owner first(dir.path());
  ASSERT_GT(first.pid, 0);
  first.kill();
  EXPECT_TRUE(DataFolderLock::acquire(dir.path(), "the next game", 0ms)->held());
}

TEST(DataFolderLockTest, ALinkInTheLockFilesPlaceIsNotWrittenThrough) {
  gftest::TempFolder dir, outside;
  const fs::path target = outside / "someone-elses-file";
  std::ofstream(target) << "keep me";
  fs::create_symlink(target, dir / DataFolderLock::kFileName);
  auto lock = DataFolderLock::acquire(dir.path(), "the game", 0ms);
  EXPECT_TRUE(lock->held());
  std::ifstream in(target);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "keep me");
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(dir / DataFolderLock::kFileName)));
}

TEST(DataFolderLockTest, AFolderWithoutRoomForALockFileIsNotRefused) {
  gftest::TempFolder dir;
  const fs::path missing = dir / "not-there";
  EXPECT_FALSE(DataFolderLock::acquire(missing, "the game", 0ms)->held());
}

// The game's window refuses a folder in use and ends; a tool waits for it.
TEST(DataFolderLockTest, TheGameSaysTheFolderIsInUseAndEnds) {
  gftest::TempFolder dir;
  Owner first(dir.path());
  ASSERT_GT(first.pid, 0);
  const auto run = gftest::glassfall("--headless --frames 1 --data-dir '" + dir.path().string() + "'");
  first.kill();
  EXPECT_EQ(run.code, 1) << run.out;
  EXPECT_NE(run.out.find("is in use by the first game (process " + std::to_string(first.pid) + ")"), std::string::npos)
      << run.out;
  EXPECT_EQ(gftest::glassfall("--headless --frames 1 --data-dir '" + dir.path().string() + "'").code, 0);
}

}  // namespace
