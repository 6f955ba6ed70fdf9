// The level progress file: its bytes, first creation, migration from the older star keys,
// extension, the forced openings, recovery from a bad file and saves that fail or are cut short.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "core/LevelProgress.h"
#include "core/PrefKeys.h"
#include "engine/storage/AtomicFileWriter.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/StorageError.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
namespace Keys = glassfall::Keys;
using glassfall::InnerObjectData;
using glassfall::LevelProgress;
using Outcome = LevelProgress::Outcome;

std::string entryJson(int level, int status, int stars) {
  std::string out = R"({"Level_Name":"L)";
  out += std::to_string(level);
  out += R"(","Level_Progress_Status":)";
  out += std::to_string(status);
  out += R"(,"Level_Star_Number":)";
  out += std::to_string(stars);
  out += '}';
  return out;
}

// A file of `count` entries; `status` and `stars` give each level's values.
template <class StatusFn, class StarsFn>
std::string fileOf(int count, StatusFn status, StarsFn stars) {
  std::string out = "{\"Level_Info\":[";
  for (int n = 1; n <= count; ++n) {
    if (n > 1) out += ',';
    out += entryJson(n, status(n), stars(n));
  }
  out += "]}";
  return out;
}

ino_t inodeOf(const fs::path& p) {
  struct stat st {};
  return ::stat(p.c_str(), &st) == 0 ? st.st_ino : 0;
}

std::vector<std::string> folderEntries(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) {
    std::string name = e.path().filename().string();
    if (!name.starts_with("prefs.sqlite")) names.push_back(std::move(name));  // the store and its journal
  }
  std::sort(names.begin(), names.end());
  return names;
}

class LevelProgressTest : public ::testing::Test {
 protected:
  void TearDown() override { gf::AtomicFileWriter::setHalfWrittenHookForTesting({}); }

  // A fresh manager over the test folder, as at a start of the game.
  LevelProgress start(int totalLevel = 400) {
    LevelProgress p(dir.path(), &store, totalLevel);
    p.CreateLevelInfoJson();
    return p;
  }
  void writeFile(const std::string& text) { gf::AtomicFileWriter::write(file, text); }
  std::string fileText() const { return gf::readWholeFile(file); }
  std::vector<fs::path> keptAside() const {
    std::vector<fs::path> out;
    for (const auto& e : fs::directory_iterator(dir.path()))
      if (e.path().filename().string().starts_with("Level_Info.corrupt-")) out.push_back(e.path());
    std::sort(out.begin(), out.end());
    return out;
  }

  gftest::TempFolder dir;
  gf::KeyValueStore store{gf::KeyValueStore::fileIn(dir.path())};
  fs::path file = dir / "Level_Info.json";
};

TEST_F(LevelProgressTest, FileIsCompactJsonInFieldOrder) {
  Keys::Level.set(store, 1, 3);  // an older-layout player with three stars on level 1
  LevelProgress p = start(3);
  EXPECT_EQ(fileText(), R"({"Level_Info":[{"Level_Name":"L1","Level_Progress_Status":1,"Level_Star_Number":3},)"
                        R"({"Level_Name":"L2","Level_Progress_Status":1,"Level_Star_Number":0},)"
                        R"({"Level_Name":"L3","Level_Progress_Status":0,"Level_Star_Number":0}]})");
  EXPECT_EQ(p.jsonString, fileText());
  EXPECT_EQ(LevelProgress::serialise({}), R"({"Level_Info":[]})");
}

TEST_F(LevelProgressTest, FirstRunCreatesFourHundredEntriesWithOnlyLevelOneOpen) {
  LevelProgress p = start();
  EXPECT_EQ(p.startReport().outcome, Outcome::Created);
  const std::string text = fileText();
  EXPECT_EQ(text, fileOf(
                      400, [](int n) { return n == 1 ? 1 : 0; }, [](int) { return 0; }));
  EXPECT_NE(text.substr(0, 3), "\xEF\xBB\xBF") << "no byte-order mark";
  EXPECT_EQ(p.mainObject.Level_Info.size(), 400u);
  EXPECT_EQ(p.GetNumberOfLevelUnlocked(), 1);
  EXPECT_EQ(p.GetTotalNumberOfStars(), 0);
  EXPECT_EQ(folderEntries(dir.path()), std::vector<std::string>{"Level_Info.json"})
      << "no temporary or extra file left";

  // The next start finds the file whole and leaves it alone.
  const ino_t before = inodeOf(file);
  LevelProgress again = start();
  EXPECT_EQ(again.startReport().outcome, Outcome::Loaded);
  EXPECT_EQ(again.mainObject, p.mainObject);
  EXPECT_EQ(inodeOf(file), before) << "an unchanged file is not rewritten";
}

TEST_F(LevelProgressTest, MigratesStarsFromTheOlderKeys) {
  struct Level {
    int stored;  // "Level" + N; INT_MIN: absent
    int status;
    int stars;
  };
  const std::vector<Level> levels = {
      {3, 1, 3},  {2, 1, 2}, {0, 1, 0},        // level 3: first without stars, stays open
      {1, 1, 1},  {0, 0, 0}, {INT_MIN, 0, 0},  // level 5: second without stars, locked
      {9, 1, 3},                               // a starred level is open; stars kept within 0..3
      {-2, 0, 0},                              // negative: locked, no negative stars
  };
  for (size_t i = 0; i < levels.size(); ++i)
    if (levels[i].stored != INT_MIN) Keys::Level.set(store, static_cast<int>(i) + 1, levels[i].stored);

  LevelProgress p = start();
  EXPECT_EQ(p.startReport().outcome, Outcome::Created);
  for (size_t i = 0; i < levels.size(); ++i) {
    const int n = static_cast<int>(i) + 1;
    EXPECT_EQ(p.GetLevelProgressStatus(n), levels[i].status) << "level " << n;
    EXPECT_EQ(p.GetLevelStarTaken(n), levels[i].stars) << "level " << n;
  }
  EXPECT_EQ(p.GetLevelProgressStatus(9), 0);
  EXPECT_EQ(p.GetTotalNumberOfStars(), 9);
  EXPECT_EQ(p.GetNumberOfLevelPassed(), 4);
  // Written at once; the older keys are only read.
  EXPECT_EQ(LevelProgress::parse(fileText())->Level_Info, p.mainObject.Level_Info);
  EXPECT_EQ(store.getInt("Level1"), 3);
}

TEST_F(LevelProgressTest, ShortFileIsExtendedAndOpenLevel300OpensLevel301) {
  writeFile(fileOf(
      300, [](int) { return 1; }, [](int n) { return n % 4; }));
  LevelProgress p = start();
  EXPECT_EQ(p.startReport().outcome, Outcome::Extended);
  ASSERT_EQ(p.mainObject.Level_Info.size(), 400u);
  for (int n = 1; n <= 300; ++n) {
    ASSERT_EQ(p.GetLevelProgressStatus(n), 1) << n;
    ASSERT_EQ(p.GetLevelStarTaken(n), n % 4) << n;
  }
  EXPECT_EQ(p.GetLevelProgressStatus(301), 1);
  for (int n = 302; n <= 400; ++n) ASSERT_EQ(p.GetLevelProgressStatus(n), 0) << n;
  EXPECT_EQ(p.GetNumberOfStarsRange(301, 400), 0);
  EXPECT_EQ(fileText(), fileOf(
                            400, [](int n) { return n <= 301 ? 1 : 0; }, [](int n) { return n <= 300 ? n % 4 : 0; }));
}

TEST_F(LevelProgressTest, ExtensionRenamesEntriesByPositionAndKeepsLongFiles) {
  // Entries are found by position; a rebuild names them "L" + N.
  writeFile(R"({"Level_Info":[{"Level_Name":"odd","Level_Progress_Status":1,"Level_Star_Number":2}]})");
  LevelProgress p = start(3);
  EXPECT_EQ(p.mainObject.Level_Info[0], (InnerObjectData{"L1", 1, 2}));
  EXPECT_EQ(p.mainObject.Level_Info[2], (InnerObjectData{"L3", 0, 0}));

  // More entries than levels: no level can reach the rest, so they are dropped and the file as
  // found is kept beside the new one.
  const std::string longFile = fileOf(
      5, [](int) { return 1; }, [](int) { return 3; });
  writeFile(longFile);
  LevelProgress q = start(3);
  EXPECT_EQ(q.startReport().outcome, Outcome::Loaded);
  EXPECT_EQ(fileText(), fileOf(
                            3, [](int) { return 1; }, [](int) { return 3; }));
  EXPECT_EQ(gf::readWholeFile(q.startReport().keptAside), longFile);
  EXPECT_NE(q.startReport().problem.find("2 entries beyond level 3 dropped"), std::string::npos)
      << q.startReport().problem;
  EXPECT_EQ(q.GetTotalNumberOfStars(), 9);
  EXPECT_EQ(q.GetNumberOfStarsRange(4, 5), 0);
}

// Whatever stands in the file's place, the start neither waits on it nor reads more than a
// progress file can hold: it is moved aside and the progress comes from the store's copy.
struct StandIn {
  const char* name;
  std::function<void(const fs::path& file, const std::string& real)> make;
};

void PrintTo(const StandIn& s, std::ostream* os) { *os << s.name; }

class ProgressStandInTest : public LevelProgressTest, public ::testing::WithParamInterface<StandIn> {};

TEST_P(ProgressStandInTest, IsKeptAsideWithoutWaitingAndTheStoreCopyUsed) {
  LevelProgress first = start();
  ASSERT_TRUE(first.SetLevelStarTaken(1, 3));
  ASSERT_TRUE(first.SetLevelProgressStatus(2, 1));
  const std::string real = fileText();
  fs::remove(file);
  GetParam().make(file, real);

  ::alarm(240);  // a start that waits or reads for ever ends the test here, well before ctest would
  LevelProgress p = start();
  ::alarm(0);
  EXPECT_EQ(p.startReport().outcome, Outcome::Recovered) << p.startReport().problem;
  EXPECT_EQ(p.GetLevelStarTaken(1), 3);
  EXPECT_EQ(p.GetLevelProgressStatus(2), 1);
  EXPECT_EQ(p.mainObject.Level_Info.size(), 400u);
  EXPECT_EQ(fileText(), real) << "a regular file of the game's own again";
  ASSERT_FALSE(p.startReport().keptAside.empty()) << p.startReport().problem;
  EXPECT_TRUE(fs::exists(fs::symlink_status(p.startReport().keptAside))) << "moved aside, never deleted";
}

INSTANTIATE_TEST_SUITE_P(
    Files, ProgressStandInTest,
    ::testing::Values(
        StandIn{"Fifo", [](const fs::path& f, const std::string&) { ASSERT_EQ(::mkfifo(f.c_str(), 0644), 0); }},
        StandIn{"LinkToDevZero", [](const fs::path& f, const std::string&) { fs::create_symlink("/dev/zero", f); }},
        StandIn{"Folder", [](const fs::path& f, const std::string&) { fs::create_directory(f); }},
        // 150,000 entries of valid progress: only the head is read, and what it holds is salvage.
        StandIn{"HugeFile",
                [](const fs::path& f, const std::string& real) {
                  std::string huge = real.substr(0, real.size() - 2);
                  for (int n = 401; n <= 150000; ++n) huge += "," + entryJson(n, 1, 3);
                  gf::AtomicFileWriter::write(f, huge + "]}");
                }}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(LevelProgressTest, MissingFileOpensTheLevelsTheStoreShowsAsReached) {
  // The same state as a damaged file's rebuild, whether the file is zeroed or gone.
  Keys::CurrentLevel.set(store, 3);
  for (const char* how : {"zeroed", "missing"}) {
    SCOPED_TRACE(how);
    store.deleteKey(Keys::LevelProgressCopy.name());  // no copy in the store to fall back on
    if (std::string(how) == "zeroed")
      writeFile(std::string(500, '\0'));
    else
      fs::remove(file);
    LevelProgress p = start();
    EXPECT_EQ(p.GetNumberOfLevelUnlocked(), 3);
    EXPECT_EQ(p.GetLevelProgressStatus(4), 0);
  }
}

TEST_F(LevelProgressTest, LevelOneIsForcedOpenAndTheFileRewritten) {
  writeFile(fileOf(
      400, [](int) { return 0; }, [](int) { return 0; }));
  const ino_t before = inodeOf(file);
  LevelProgress p = start();
  EXPECT_EQ(p.GetLevelProgressStatus(1), 1);
  EXPECT_NE(inodeOf(file), before);
  EXPECT_EQ(LevelProgress::parse(fileText())->Level_Info[0].Level_Progress_Status, 1);
}

TEST_F(LevelProgressTest, ValuesOutOfRangeAreBroughtIntoRangeNotTreatedAsDamage) {
  // Missing fields read as defaults, any number is accepted, a byte-order mark is skipped; the
  // file is rewritten in the game's own form, once the file as found is kept beside it.
  const std::string original =
      "\xEF\xBB\xBF"
      R"({"Level_Info":[{"Level_Name":"L1","Level_Progress_Status":7,"Level_Star_Number":9},)"
      R"({"Level_Star_Number":-4,"Extra":true},{"Level_Name":"L3","Level_Progress_Status":1,"Level_Star_Number":2.0}]})";
  writeFile(original);
  LevelProgress p = start(3);
  EXPECT_EQ(p.startReport().outcome, Outcome::Loaded);
  EXPECT_TRUE(keptAside().empty());
  EXPECT_NE(p.startReport().problem.find("\"Level_Star_Number\" brought into 0..3"), std::string::npos)
      << p.startReport().problem;
  ASSERT_TRUE(std::regex_match(p.startReport().keptAside.filename().string(),
                               std::regex(R"(Level_Info\.original-\d{8}-\d{6}(-\d+)?\.json)")));
  EXPECT_EQ(gf::readWholeFile(p.startReport().keptAside), original);
  EXPECT_EQ(fileText(), R"({"Level_Info":[{"Level_Name":"L1","Level_Progress_Status":1,"Level_Star_Number":3},)"
                        R"({"Level_Name":"","Level_Progress_Status":0,"Level_Star_Number":0},)"
                        R"({"Level_Name":"L3","Level_Progress_Status":1,"Level_Star_Number":2}]})");
}

// Text that is not a progress file is moved aside byte for byte and a new file is rebuilt from the
// store: older star keys, and every level up to the furthest one the store shows as reached.
TEST_F(LevelProgressTest, BadFileIsKeptAsideAndRebuiltFromTheStore) {
  const std::vector<std::string> bad = {
      "",
      "not json at all",
      R"({"Level_Info":[{"Level_Name":"L1","Level_Progress_Status":1,"Level_)",  // cut short
      R"([{"Level_Name":"L1"}])",
      R"({"levels":[]})",
      R"({"Level_Info":5})",
      R"({"Level_Info":[]})",
  };
  Keys::CurrentLevel.set(store, 7);
  Keys::Level.set(store, 2, 3);
  const std::regex asideName(R"(Level_Info\.corrupt-\d{8}-\d{6}(-\d+)?\.json)");

  for (size_t i = 0; i < bad.size(); ++i) {
    SCOPED_TRACE("case " + std::to_string(i) + ": " + bad[i]);
    writeFile(bad[i]);
    LevelProgress p = start();
    EXPECT_EQ(p.startReport().outcome, Outcome::Recovered);
    EXPECT_FALSE(p.startReport().problem.empty());

    // Kept, never deleted, each under its own name.
    const auto aside = keptAside();
    ASSERT_EQ(aside.size(), i + 1);
    EXPECT_EQ(p.startReport().keptAside.parent_path(), dir.path());
    EXPECT_TRUE(std::regex_match(p.startReport().keptAside.filename().string(), asideName))
        << p.startReport().keptAside;
    EXPECT_EQ(gf::readWholeFile(p.startReport().keptAside), bad[i]);

    for (int n = 1; n <= 7; ++n) EXPECT_EQ(p.GetLevelProgressStatus(n), 1) << n;
    EXPECT_EQ(p.GetLevelProgressStatus(8), 0);
    EXPECT_EQ(p.GetLevelStarTaken(2), 3);
    EXPECT_EQ(p.GetTotalNumberOfStars(), 3);
    EXPECT_EQ(LevelProgress::parse(fileText())->Level_Info, p.mainObject.Level_Info);
  }
}

TEST_F(LevelProgressTest, RebuildReachesPastTheLastReviewLevel) {
  // A player who went back to replay level 2 still has everything past the review at level 35.
  Keys::CurrentLevel.set(store, 2);
  Keys::ReviewLevel.set(store, 35);
  writeFile("{");
  LevelProgress p = start();
  EXPECT_EQ(p.GetNumberOfLevelUnlocked(), 36);
  EXPECT_EQ(p.GetLevelProgressStatus(37), 0);

  // Nothing stored at all: a new player's file.
  store.deleteAll();
  writeFile("{");
  LevelProgress fresh = start();
  EXPECT_EQ(fresh.GetNumberOfLevelUnlocked(), 1);
}

TEST_F(LevelProgressTest, SettersWriteThroughAndRangesStayInBounds) {
  LevelProgress p = start(10);
  EXPECT_TRUE(p.SetLevelStarTaken(1, 3));
  EXPECT_TRUE(p.SetLevelProgressStatus(2, 1));
  EXPECT_TRUE(p.SetLevelStarTaken(2, 5));  // kept within 0..3
  EXPECT_TRUE(p.SetLevelProgressStatus(3, 4));
  EXPECT_EQ(LevelProgress::parse(fileText())->Level_Info, p.mainObject.Level_Info) << "memory and file agree";
  EXPECT_EQ(p.GetLevelStarTaken(2), 3);
  EXPECT_EQ(p.GetLevelProgressStatus(3), 1);

  struct Range {
    int lower, higher, stars, passed;
  };
  for (const Range r : {Range{1, 1, 3, 1}, Range{5, 4, 0, 0}, Range{1, 10, 6, 2}, Range{-5, 2, 6, 2},
                        Range{2, 999, 3, 1}, Range{11, 20, 0, 0}}) {
    EXPECT_EQ(p.GetNumberOfStarsRange(r.lower, r.higher), r.stars) << r.lower << ".." << r.higher;
    EXPECT_EQ(p.GetNumberOfLevelPassedRange(r.lower, r.higher), r.passed) << r.lower << ".." << r.higher;
  }

  // Levels without an entry: locked, stars 1 as the callers expect, setters refuse.
  const std::string before = fileText();
  for (int n : {0, -1, 11, INT_MAX}) {
    EXPECT_EQ(p.GetLevelProgressStatus(n), 0) << n;
    EXPECT_EQ(p.GetLevelStarTaken(n), 1) << n;
    EXPECT_FALSE(p.SetLevelProgressStatus(n, 1)) << n;
    EXPECT_FALSE(p.SetLevelStarTaken(n, 2)) << n;
  }
  EXPECT_EQ(fileText(), before);
  EXPECT_EQ(LevelProgress().GetLevelStarTaken(1), 1) << "nothing loaded yet";
}

TEST_F(LevelProgressTest, UnlockAllAndReset) {
  LevelProgress p = start();
  EXPECT_TRUE(p.SetLevelStarTaken(1, 2));
  EXPECT_TRUE(p.unlockAllLevels());
  EXPECT_EQ(p.GetNumberOfLevelUnlocked(), 400);
  EXPECT_EQ(fileText(), fileOf(
                            400, [](int) { return 1; }, [](int n) { return n == 1 ? 2 : 0; }));

  EXPECT_TRUE(p.ResetAllLevels());
  EXPECT_EQ(p.GetTotalNumberOfStars(), 0);
  EXPECT_EQ(p.GetNumberOfLevelUnlocked(), 1) << "level 1 stays playable";
  EXPECT_EQ(fileText(), fileOf(
                            400, [](int n) { return n == 1 ? 1 : 0; }, [](int) { return 0; }));
  EXPECT_EQ(start().mainObject, p.mainObject) << "the next start finds what the reset left";
}

// A save that fails is reported, keeps the change in memory, and the next save carries it.
TEST_F(LevelProgressTest, FailedSaveIsReportedAndRetriedByTheNextSave) {
  LevelProgress p = start(5);
  const std::string before = fileText();

  // Disk full halfway through the new contents.
  gf::AtomicFileWriter::setHalfWrittenHookForTesting(
      [](const fs::path&) { throw gf::StorageError("no space left on device"); });
  EXPECT_FALSE(p.SetLevelStarTaken(1, 3));
  EXPECT_TRUE(p.hasUnsavedChanges());
  EXPECT_NE(p.lastSaveError().find("no space"), std::string::npos) << p.lastSaveError();
  EXPECT_EQ(fileText(), before) << "the old file is whole";
  EXPECT_EQ(folderEntries(dir.path()), std::vector<std::string>{"Level_Info.json"});
  EXPECT_EQ(p.GetLevelStarTaken(1), 3);

  // The disk has room again: a setter that changes nothing still writes the pending change.
  gf::AtomicFileWriter::setHalfWrittenHookForTesting({});
  EXPECT_TRUE(p.SetLevelStarTaken(1, 3));
  EXPECT_FALSE(p.hasUnsavedChanges());
  EXPECT_EQ(LevelProgress::parse(fileText())->Level_Info[0].Level_Star_Number, 3);

  // Nowhere to write: reported, not claimed as saved.
  LevelProgress nowhere(dir / "Level_Info.json" / "sub", &store, 5);
  nowhere.CreateLevelInfoJson();
  EXPECT_TRUE(nowhere.hasUnsavedChanges());
  EXPECT_FALSE(nowhere.lastSaveError().empty());
  EXPECT_EQ(nowhere.GetLevelProgressStatus(1), 1) << "the game plays on from memory";
}

// The process dies with half of the new file written: the old file is whole, and since the
// store had already committed the save, the next start completes the file from the store's copy.
TEST_F(LevelProgressTest, CrashDuringSaveLeavesTheOldFileAndTheStoreCompletesIt) {
  LevelProgress p = start();
  ASSERT_TRUE(p.SetLevelStarTaken(1, 1));
  const std::string before = fileText();

  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    gf::AtomicFileWriter::setHalfWrittenHookForTesting([](const fs::path&) { ::raise(SIGKILL); });
    p.SetLevelStarTaken(1, 3);
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status));

  EXPECT_EQ(fileText(), before);
  gf::KeyValueStore reopened(gf::KeyValueStore::fileIn(dir.path()));  // the child wrote it, not our mirror
  LevelProgress after(dir.path(), &reopened, 400);
  after.CreateLevelInfoJson();
  EXPECT_EQ(after.startReport().outcome, Outcome::Completed);
  EXPECT_EQ(after.GetLevelStarTaken(1), 3);
  EXPECT_EQ(LevelProgress::parse(fileText())->Level_Info, after.mainObject.Level_Info);
  EXPECT_TRUE(keptAside().empty());
  ASSERT_TRUE(after.SetLevelStarTaken(1, 2));
  EXPECT_EQ(folderEntries(dir.path()), std::vector<std::string>{"Level_Info.json"})
      << "the dead writer's temporary is cleaned by the next save";
}

// A damaged file keeps every level it can still tell about, whether the store has a copy (it has
// the whole progress) or not (the entries still readable, then what the older keys say).
TEST_F(LevelProgressTest, RebuildKeepsWhatIsStillReadable) {
  const std::string whole = fileOf(
      400, [](int n) { return n <= 120 ? 1 : 0; }, [](int n) { return n < 120 ? 1 + n % 3 : 0; });
  struct Case {
    const char* name;
    std::string text;
  };
  const std::vector<Case> cases = {
      {"cut short", whole.substr(0, whole.size() / 5)},
      {"mistyped field", std::regex_replace(whole, std::regex(R"("Level_Star_Number":2\})"),
                                            R"("Level_Star_Number":"two"})", std::regex_constants::format_first_only)},
      {"garbled middle", whole.substr(0, 3000) + "\x01\x02{{{" + whole.substr(3100)},
  };
  for (bool withCopy : {false, true}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (withCopy ? ", store has a copy" : ", no copy in the store"));
      store.deleteAll();
      writeFile(whole);
      if (withCopy) start();  // a start of the game that wrote the copy
      writeFile(c.text);
      LevelProgress p = start();
      int checked = 0;
      for (int n = 1; n < 120; ++n) {
        // Without the copy, an entry survives when its text does.
        const std::string entry = entryJson(n, 1, 1 + n % 3);
        if (!withCopy && c.text.find(entry) == std::string::npos) continue;
        ++checked;
        ASSERT_EQ(p.GetLevelStarTaken(n), 1 + n % 3) << "level " << n;
        ASSERT_EQ(p.GetLevelProgressStatus(n), 1) << "level " << n;
      }
      EXPECT_GT(checked, 10);
      EXPECT_FALSE(p.startReport().keptAside.empty()) << "the file as found is kept";
      EXPECT_EQ(gf::readWholeFile(p.startReport().keptAside), c.text);
      EXPECT_EQ(LevelProgress::parse(fileText())->Level_Info, p.mainObject.Level_Info);
    }
  }
}

// The store's copy names the file it replaced: a file left one save behind is completed from it,
// while a file someone changed after the game's last save is the newer and is kept.
TEST_F(LevelProgressTest, StoreCopyCompletesAFileLeftBehindButNotOneChangedOutside) {
  LevelProgress p = start(5);
  const std::string behind = fileText();
  ASSERT_TRUE(p.SetLevelStarTaken(2, 3));
  writeFile(behind);  // as if the rename had not happened
  LevelProgress completed = start(5);
  EXPECT_EQ(completed.startReport().outcome, Outcome::Completed);
  EXPECT_EQ(completed.GetLevelStarTaken(2), 3);
  EXPECT_EQ(LevelProgress::parse(fileText())->Level_Info, completed.mainObject.Level_Info);

  const std::string edited = fileOf(
      5, [](int) { return 1; }, [](int) { return 1; });
  writeFile(edited);
  LevelProgress outside = start(5);
  EXPECT_EQ(outside.startReport().outcome, Outcome::Loaded);
  EXPECT_EQ(outside.GetLevelStarTaken(2), 1);
  EXPECT_EQ(fileText(), edited);
  EXPECT_EQ(start(5).GetLevelStarTaken(2), 1) << "and the copy follows it";
}

}  // namespace
