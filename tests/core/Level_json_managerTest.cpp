// The persistent progress keeper in a running game: one instance, kept across scene loads, reading
// its file at its start step from the data folder of the open store, totals kept every frame.
#include <gtest/gtest.h>

#include "core/Level_json_manager.h"
#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/AtomicFileWriter.h"
#include "engine/storage/Prefs.h"
#include "support/TempFolder.h"

namespace {

using glassfall::Level_json_manager;
using glassfall::LevelProgress;

class Level_json_managerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    gf::Prefs::open(dir.path());
    engine.scenes().setProvider(0, 400, [](int) {});
    engine.scenes().setSceneCount(401);
  }
  void TearDown() override { gf::Prefs::close(); }

  Level_json_manager* spawn(const std::string& name) {
    return gf::GameObject::create(name)->addComponent<Level_json_manager>();
  }

  gftest::TempFolder dir;
  gf::Engine engine;
};

TEST_F(Level_json_managerTest, FirstInstanceReadsTheFileAtStartAndOutlivesSceneLoads) {
  Level_json_manager* first = spawn("LevelJson");
  EXPECT_EQ(Level_json_manager::Instance.get(), first);
  EXPECT_TRUE(first->mainObject.Level_Info.empty()) << "nothing is read before the start step";
  engine.runFrame();
  EXPECT_EQ(first->startReport().outcome, LevelProgress::Outcome::Created);
  EXPECT_EQ(first->filePath(), dir / "Level_Info.json");
  EXPECT_EQ(LevelProgress::parse(gf::readWholeFile(dir / "Level_Info.json"))->Level_Info.size(), 400u);
  EXPECT_EQ(first->numberOfUnlockedLevels, 1);

  // A second one arriving later destroys itself without touching the file.
  gf::AtomicFileWriter::write(dir / "Level_Info.json", "{ left alone }");
  Level_json_manager* second = spawn("LevelJson(Clone)");
  gf::Ref<Level_json_manager> secondRef(second);
  engine.runFrame();
  EXPECT_FALSE(secondRef);
  EXPECT_EQ(Level_json_manager::Instance.get(), first);
  EXPECT_EQ(gf::readWholeFile(dir / "Level_Info.json"), "{ left alone }");

  engine.scenes().loadScene(3);
  engine.runFrame();
  ASSERT_TRUE(Level_json_manager::Instance);
  EXPECT_EQ(Level_json_manager::Instance.get(), first);
}

TEST_F(Level_json_managerTest, TotalsFollowChangesEveryFrame) {
  Level_json_manager* m = spawn("LevelJson");
  engine.runFrame();
  m->SetLevelStarTaken(1, 3);
  m->SetLevelProgressStatus(2, 1);
  m->SetLevelStarTaken(2, 2);
  engine.runFrame();
  EXPECT_EQ(m->numberOfStars, 5);
  EXPECT_EQ(m->numberOfUnlockedLevels, 2);
}

}  // namespace
