#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "engine/storage/AtomicFileWriter.h"
#include "engine/storage/StorageError.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using gf::AtomicFileWriter;

std::vector<std::string> entries(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// Runs `body` in a child process and returns its wait status.
template <class F>
int inChild(F body) {
  const pid_t child = ::fork();
  if (child == 0) {
    // Never return into the test runner from the child.
    try {
      body();
    } catch (...) {
      ::_exit(1);
    }
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(child, &status, 0);  // reaped, so the dead writer's pid no longer looks alive
  return status;
}

class AtomicFileWriterTest : public ::testing::Test {
 protected:
  void TearDown() override { AtomicFileWriter::setHalfWrittenHookForTesting({}); }
  gftest::TempFolder dir;
  fs::path file = dir / "Level_Info.json";
};

TEST_F(AtomicFileWriterTest, ReplacesTheWholeFileAndLeavesNoTemporary) {
  AtomicFileWriter::write(file, std::string(100000, 'a'));
  AtomicFileWriter::write(file, "short");
  EXPECT_EQ(gf::readWholeFile(file), "short");
  AtomicFileWriter::write(file, "");
  EXPECT_EQ(gf::readWholeFile(file), "");
  EXPECT_EQ(entries(dir.path()), std::vector<std::string>{"Level_Info.json"});
}

// The worst moment: the writer dies with half of the new contents in the temporary file.
TEST_F(AtomicFileWriterTest, CrashMidWriteLeavesTheOldFileAndTheTemporaryIsCleanedLater) {
  const std::string oldContents = R"({"levels":[{"stars":3}]})";
  const std::string newContents = std::string(200000, 'n');

  // First write of all: the crash leaves no file at all, not a half one.
  const auto crashWhileWriting = [&](const std::string& contents) {
    return inChild([&] {
      AtomicFileWriter::setHalfWrittenHookForTesting([](const fs::path&) { ::raise(SIGKILL); });
      AtomicFileWriter::write(file, contents);
    });
  };
  int status = crashWhileWriting(newContents);
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(gf::tryReadWholeFile(file), std::nullopt);

  AtomicFileWriter::write(file, oldContents);
  status = crashWhileWriting(newContents);
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(gf::readWholeFile(file), oldContents);

  // The dead writer's half file is there, hidden beside the real one...
  std::vector<fs::path> temps;
  for (const auto& e : fs::directory_iterator(dir.path()))
    if (AtomicFileWriter::isTempOf(file, e.path())) temps.push_back(e.path());
  ASSERT_EQ(temps.size(), 1u);
  EXPECT_EQ(fs::file_size(temps[0]), newContents.size() / 2);

  // ...and the next write removes it.
  AtomicFileWriter::write(file, newContents);
  EXPECT_EQ(gf::readWholeFile(file), newContents);
  EXPECT_EQ(entries(dir.path()), std::vector<std::string>{"Level_Info.json"});
}

// Killed at arbitrary moments while rewriting the file in a loop: always one whole version.
TEST_F(AtomicFileWriterTest, KilledAtAnyMomentLeavesOneWholeVersion) {
  const std::string a(300000, 'a');
  const std::string b(150000, 'b');
  AtomicFileWriter::write(file, a);
  for (int round = 0; round < 8; ++round) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      try {
        for (int i = 0;; ++i) AtomicFileWriter::write(file, i % 2 ? a : b);
      } catch (...) {
        ::_exit(1);
      }
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(3 + 7 * round));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    const std::string seen = gf::readWholeFile(file);
    EXPECT_TRUE(seen == a || seen == b) << "round " << round << ": torn file of " << seen.size() << " bytes";
  }
  AtomicFileWriter::removeStaleTemps(file);
  EXPECT_EQ(entries(dir.path()), std::vector<std::string>{"Level_Info.json"});
}

TEST_F(AtomicFileWriterTest, ErrorsNameTheFile) {
  EXPECT_EQ(gf::tryReadWholeFile(dir / "missing.json"), std::nullopt);
  try {
    gf::readWholeFile(dir / "missing.json");
    ADD_FAILURE();
  } catch (const gf::StorageError& e) {
    EXPECT_NE(std::string(e.what()).find((dir / "missing.json").string()), std::string::npos) << e.what();
  }
  // A folder that does not exist: nothing is written, the error names the target.
  try {
    AtomicFileWriter::write(dir / "no" / "such" / "file.json", "x");
    ADD_FAILURE();
  } catch (const gf::StorageError& e) {
    EXPECT_NE(std::string(e.what()).find("file.json"), std::string::npos) << e.what();
  }
}

}  // namespace
