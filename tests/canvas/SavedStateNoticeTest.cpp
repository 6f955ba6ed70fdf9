// A saved game that cannot be used as it is never stops the game: a damaged store is kept aside
// and replaced with the player told in the window, and an unwritable folder plays on from memory
// under a visible warning.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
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

namespace {

namespace fs = std::filesystem;
namespace Keys = glassfall::Keys;

std::string shownTitle() {
  auto* canvas = glassfall::GameCanvasControl::Instance.get();
  if (!canvas || !canvas->AndriodPopUp) return "";
  auto* popup = canvas->AndriodPopUp->getComponentInChildren<glassfall::AndriodPopUpPanel>(true);
  if (!popup || !popup->NormalPopUpPanel || !popup->NormalPopUpPanel->activeInHierarchy() || !popup->TitleText) return "";
  return popup->TitleText->text;
}

bool bannerShown() {
  auto* notice = glassfall::GameCanvasControl::Instance->gameObject()->getComponent<glassfall::SavedStateNotice>();
  return notice && notice->banner && notice->banner->activeInHierarchy();
}

struct DamagedStore {
  const char* name;
  std::function<void(const fs::path& store)> damage;
};

class DamagedStoreTest : public ::testing::TestWithParam<DamagedStore> {};

TEST_P(DamagedStoreTest, IsKeptAsideAndAFreshOneStartedWithTheMessageInTheWindow) {
  gftest::GameHarness game(540, 960, false, 7, [](const fs::path& dir) { GetParam().damage(gf::KeyValueStore::fileIn(dir)); });
  game.advance(1);
  EXPECT_EQ(shownTitle(), "SAVE DAMAGED");
  EXPECT_TRUE(gf::Prefs::store().persistent()) << "the fresh store saves";
  EXPECT_FALSE(bannerShown());
  EXPECT_EQ(Keys::FirstTime.get(), 1) << "a fresh start's defaults";

  const auto& report = gf::Prefs::openReport();
  EXPECT_EQ(report.outcome, gf::StoreOpenReport::Outcome::Replaced);
  EXPECT_TRUE(std::regex_match(report.keptAside.filename().string(), std::regex(R"(prefs\.damaged-\d{8}-\d{6}(-\d+)?\.sqlite)")))
      << report.keptAside;
  EXPECT_TRUE(fs::exists(report.keptAside)) << "kept, never deleted";
}

INSTANTIATE_TEST_SUITE_P(
    Stores, DamagedStoreTest,
    ::testing::Values(DamagedStore{"Garbage", [](const fs::path& f) { std::ofstream(f) << std::string(5000, 'x'); }},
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

// In a child that cannot write the folder (root writes anywhere, so a root child drops to nobody):
// the game starts, plays and wins a level, shows the warning and keeps the win in memory, and the
// files on disk are as they were. Exit code 0 when all held, else the number of the first failure.
int playInAReadOnlyFolder() {
  if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) return 10;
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
