// A saved game that cannot be used as it is never stops the game: a damaged store is kept aside
// and replaced with the player told in the window, and an unwritable folder plays on from memory
// under a visible warning.
#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <ostream>
#include <regex>

#include "canvas/GameCanvasControl.h"
#include "canvas/SavedStateNotice.h"
#include "core/PrefKeys.h"
#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Text.h"
#include "scenes/LevelLoader.h"
#include "services/popup/AndriodPopUpPanel.h"
#include "support/GameHarness.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
namespace Keys = glassfall::Keys;

std::string shownTitle() {
  auto* canvas = glassfall::GameCanvasControl::Instance.get();
  if (!canvas || !canvas->AndriodPopUp) return "";
  auto* popup = canvas->AndriodPopUp->getComponentInChildren<glassfall::AndriodPopUpPanel>(true);
  if (!popup || !popup->NormalPopUpPanel || !popup->NormalPopUpPanel->activeInHierarchy() || !popup->TitleText)
    return "";
  return popup->TitleText->text;
}

bool bannerShown() {
  auto* notice = glassfall::GameCanvasControl::Instance->gameObject()->getComponent<glassfall::SavedStateNotice>();
  return notice && notice->banner && notice->banner->activeInHierarchy();
}

void savedGame(const fs::path& store, int coins) {
  gf::KeyValueStore s(store);
  Keys::FirstTime.set(s, 1);
  Keys::CurrentLevel.set(s, 1);
  Keys::Coin.set(s, coins);
}

struct DamagedStore {
  const char* name;
  std::function<void(const fs::path& store)> damage;
};

class DamagedStoreTest : public ::testing::TestWithParam<DamagedStore> {};

TEST_P(DamagedStoreTest, IsKeptAsideAndAFreshOneStartedWithTheMessageInTheWindow) {
  gftest::GameHarness game(540, 960, false, 7,
                           [](const fs::path& dir) { GetParam().damage(gf::KeyValueStore::fileIn(dir)); });
  game.advance(1);
  EXPECT_EQ(shownTitle(), "SAVE DAMAGED");
  EXPECT_TRUE(gf::Prefs::store().persistent()) << "the fresh store saves";
  EXPECT_FALSE(bannerShown());
  EXPECT_EQ(Keys::FirstTime.get(), 1) << "a fresh start's defaults";

  const auto& report = gf::Prefs::openReport();
  EXPECT_EQ(report.outcome, gf::StoreOpenReport::Outcome::Replaced);
  EXPECT_TRUE(std::regex_match(report.keptAside.filename().string(),
                               std::regex(R"(prefs\.damaged-\d{8}-\d{6}(-\d+)?\.sqlite)")))
      << report.keptAside;
  EXPECT_TRUE(fs::exists(report.keptAside)) << "kept, never deleted";
}

void PrintTo(const DamagedStore& d, std::ostream* os) { *os << d.name; }

INSTANTIATE_TEST_SUITE_P(
    Stores, DamagedStoreTest,
    ::testing::Values(DamagedStore{"Garbage", [](const fs::path& f) { std::ofstream(f) << std::string(5000, 'x'); }},
                      // SQLite would take it for a new store: the coins gone without a word.
                      DamagedStore{"Empty",
                                   [](const fs::path& f) {
                                     savedGame(f, 40);
                                     fs::resize_file(f, 0);
                                   }},
                      DamagedStore{"Fifo", [](const fs::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0644), 0); }},
                      DamagedStore{"FolderInItsPlace", [](const fs::path& f) { fs::create_directories(f / "inside"); }},
                      DamagedStore{"Truncated",
                                   [](const fs::path& f) {
                                     {
                                       gf::KeyValueStore s(f);
                                       for (int i = 0; i < 400; ++i) s.setInt("Key" + std::to_string(i), i);
                                     }
                                     fs::resize_file(f, 3000);
                                   }}),
    [](const auto& p) { return std::string(p.param.name); });

// Damage a store can come back from: the part that is wrong is kept aside and set right, the
// rest of the save plays on, and the player is told.
struct RepairableDamage {
  const char* name;
  std::function<void(const fs::path& dir, const fs::path& outside)> damage;
  int coins;  // what the player has after the start
};

void PrintTo(const RepairableDamage& d, std::ostream* os) { *os << d.name; }

class RepairedStoreTest : public ::testing::TestWithParam<RepairableDamage> {};

TEST_P(RepairedStoreTest, KeepsTheDamagedPartAsideAndTheRestOfTheSave) {
  gftest::TempFolder outside;
  gftest::GameHarness game(540, 960, false, 7, [&](const fs::path& dir) {
    savedGame(gf::KeyValueStore::fileIn(dir), 40);
    GetParam().damage(dir, outside.path());
  });
  game.advance(1);
  const auto& report = gf::Prefs::openReport();
  EXPECT_EQ(report.outcome, gf::StoreOpenReport::Outcome::Repaired) << report.problem;
  EXPECT_EQ(shownTitle(), "SAVE REPAIRED");
  EXPECT_EQ(Keys::Coin.get(), GetParam().coins);
  EXPECT_TRUE(gf::Prefs::store().persistent());
  EXPECT_TRUE(fs::exists(fs::symlink_status(report.keptAside))) << report.keptAside;
}

INSTANTIATE_TEST_SUITE_P(Stores, RepairedStoreTest,
                         ::testing::Values(
                             // A balance no game can reach reads as none, and the store as found is kept.
                             RepairableDamage{"NegativeCoins",
                                              [](const fs::path& dir, const fs::path&) {
                                                gf::KeyValueStore s(gf::KeyValueStore::fileIn(dir));
                                                Keys::Coin.set(s, -52);
                                                Keys::BossGlassType.set(s, 7);
                                              },
                                              0},
                             // SQLite would delete these without a word.
                             // Reads well until the game meets the damage: found by the check at the start, and every
                             // row that still reads is kept.
                             RepairableDamage{"KeysOutOfOrder",
                                              [](const fs::path& dir, const fs::path&) {
                                                const fs::path f = gf::KeyValueStore::fileIn(dir);
                                                {
                                                  gf::KeyValueStore s(f);
                                                  for (int i = 0; i < 400; ++i) s.setInt("Key" + std::to_string(i), i);
                                                }
                                                std::fstream file(f, std::ios::in | std::ios::out | std::ios::binary);
                                                std::string bytes((std::istreambuf_iterator<char>(file)), {});
                                                const size_t at = bytes.find("Key200");
                                                ASSERT_NE(at, std::string::npos);
                                                file.seekp(static_cast<std::streamoff>(at + 3));
                                                file.put('9');
                                              },
                                              40},
                             RepairableDamage{"GarbageJournal",
                                              [](const fs::path& dir, const fs::path&) {
                                                std::ofstream(gf::KeyValueStore::fileIn(dir).string() + "-wal")
                                                    << std::string(5000, 'x');
                                              },
                                              40},
                             RepairableDamage{"GarbageIndex",
                                              [](const fs::path& dir, const fs::path&) {
                                                std::ofstream(gf::KeyValueStore::fileIn(dir).string() + "-shm")
                                                    << std::string(40000, 'x');
                                              },
                                              40},
                             // Read where it points, never written there: the game keeps its own store from now on.
                             RepairableDamage{"LinkOutOfTheFolder",
                                              [](const fs::path& dir, const fs::path& outside) {
                                                const fs::path store = gf::KeyValueStore::fileIn(dir);
                                                fs::rename(store, outside / "elsewhere.sqlite");
                                                fs::create_symlink(outside / "elsewhere.sqlite", store);
                                              },
                                              40}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(RepairedStoreTest, ALinkedStoreOutsideTheFolderIsNeverWritten) {
  gftest::TempFolder outside;
  const fs::path elsewhere = outside / "elsewhere.sqlite";
  savedGame(elsewhere, 40);
  const auto before = fs::last_write_time(elsewhere);
  const auto size = fs::file_size(elsewhere);
  fs::path folder;
  {
    gftest::GameHarness game(540, 960, false, 7, [&](const fs::path& dir) {
      folder = dir;
      fs::create_symlink(elsewhere, gf::KeyValueStore::fileIn(dir));
    });
    game.advance(1);
    game.press("PopUpActionButton");
    game.advance(1);
    EXPECT_TRUE(game.play(1, glassfall::LevelLoader::readInfo(1).solutionDrops).won);
    game.advance(8);
    EXPECT_EQ(Keys::Coin.get(), 70) << "the win is paid into the folder's own store";
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(gf::KeyValueStore::fileIn(folder))));
  }
  EXPECT_EQ(fs::last_write_time(elsewhere), before);
  EXPECT_EQ(fs::file_size(elsewhere), size);
  std::vector<std::string> beside;
  for (const auto& e : fs::directory_iterator(outside.path())) beside.push_back(e.path().filename().string());
  EXPECT_EQ(beside, std::vector<std::string>{"elsewhere.sqlite"}) << "no journal made beside it either";
  gf::KeyValueStore outsideStore(elsewhere, gf::KeyValueStore::Access::ReadSnapshot);
  EXPECT_EQ(Keys::Coin.get(outsideStore), 40);
}

// Root writes anywhere: a root child gives up that power alone, so it still reads the game's
// assets wherever the clone lives (even in a folder only root may read) but obeys write
// permissions like anyone else.
bool dropTheRightToWriteAnywhere() {
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
  if (::syscall(SYS_capget, &header, data) != 0) return false;
  data[CAP_TO_INDEX(CAP_DAC_OVERRIDE)].effective &= ~CAP_TO_MASK(CAP_DAC_OVERRIDE);
  data[CAP_TO_INDEX(CAP_DAC_OVERRIDE)].permitted &= ~CAP_TO_MASK(CAP_DAC_OVERRIDE);
  return ::syscall(SYS_capset, &header, data) == 0;
}

// In a child that cannot write the folder: the game starts, plays and wins a level, shows the
// warning and keeps the win in memory, and the files on disk are as they were. Exit code 0 when
// all held, else the number of the first failure.
int playInAReadOnlyFolder() {
  if (::geteuid() == 0 && !dropTheRightToWriteAnywhere()) return 10;
  fs::path folder;
  int failed = 0;
  {
    gftest::GameHarness game(540, 960, false, 7, [&](const fs::path& dir) {
      folder = dir;
      {
        gf::KeyValueStore s(gf::KeyValueStore::fileIn(dir));
        Keys::FirstTime.set(s, 1);
        Keys::CurrentLevel.set(s, 1);
        Keys::Coin.set(s, 40);
      }
      for (const auto& e : fs::directory_iterator(dir)) ::chmod(e.path().c_str(), 0444);
      ::chmod(dir.c_str(), 0555);
    });
    game.advance(1);
    if (shownTitle() != "NOT SAVING") failed = failed ? failed : 1;
    if (!bannerShown()) failed = failed ? failed : 2;
    if (!game.press("PopUpActionButton")) failed = failed ? failed : 8;  // the player reads it and goes on
    game.advance(1);
    const auto won = game.play(1, glassfall::LevelLoader::readInfo(1).solutionDrops);
    game.advance(8);  // the ceremony books the win
    if (!won.won) failed = failed ? failed : 3;
    if (Keys::Coin.get() != 70) failed = failed ? failed : 4;
    if (!bannerShown()) failed = failed ? failed : 5;
    if (game.engine().quitRequested()) failed = failed ? failed : 6;
    gf::KeyValueStore onDisk(gf::KeyValueStore::fileIn(folder), gf::KeyValueStore::Access::ReadSnapshot);
    if (Keys::Coin.get(onDisk) != 40) failed = failed ? failed : 7;
    ::chmod(folder.c_str(), 0755);
  }
  return failed;
}

TEST(SavedStateNoticeTest, ReadOnlyFolderPlaysOnFromMemoryWithAWarning) {
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) ::_exit(playInAReadOnlyFolder());
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status)) << "the game died in a read-only folder";
  EXPECT_EQ(WEXITSTATUS(status), 0) << "check " << WEXITSTATUS(status) << " of playInAReadOnlyFolder failed";
}

}  // namespace
