// A/B groups: weighted draws, kept for good in the store, forced for testing.
#include <gtest/gtest.h>

#include "core/PrefKeys.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/Prefs.h"
#include "services/ABManager.h"
#include "support/TempFolder.h"

namespace {

using glassfall::ABGroup;
using glassfall::ABManager;

class ABManagerTest : public ::testing::Test {
 protected:
  ABManagerTest() { gf::Prefs::open(folder_.path()); }
  ~ABManagerTest() override {
    if (manager_) engine_.destroyImmediate(manager_->gameObject());
    gf::Prefs::close();
  }
  // A manager of a new run, with these tests.
  ABManager& run(std::vector<ABGroup> groups) {
    if (manager_) engine_.destroyImmediate(manager_->gameObject());
    gf::GameObject* go = gf::GameObject::create("ABManager");
    go->setActive(false);
    manager_ = go->addComponent<ABManager>();
    manager_->abGroups_Android = std::move(groups);
    go->setActive(true);
    return *manager_;
  }
  static std::vector<ABGroup> oneToThree() { return {{"Offer", {{"A", 1, "a"}, {"B", 3, "b"}}}}; }

  gf::Engine engine_;
  gftest::TempFolder folder_;
  ABManager* manager_ = nullptr;
};

TEST_F(ABManagerTest, WeightsOneAndThreeGiveTheSecondAboutThreeQuarters) {
  gf::Random::seed(11);
  ABManager& m = run(oneToThree());
  int second = 0;
  for (int player = 0; player < 2000; ++player) {
    gf::Prefs::deleteKey(glassfall::Keys::AssignedGroup_.key("Offer"));
    if (m.GetCurrentABVariant("Offer")->variantName == "B") ++second;
  }
  EXPECT_NEAR(second / 2000.0, 0.75, 0.04);
}

TEST_F(ABManagerTest, AnAssignmentSurvivesARestartWithoutANewDraw) {
  const std::string first = run(oneToThree()).GetCurrentABVariant("Offer")->variantName;
  for (int restart = 0; restart < 20; ++restart) {
    gf::Random::seed(uint64_t(restart));
    EXPECT_EQ(run(oneToThree()).GetCurrentABVariant("Offer")->variantName, first);
  }
  EXPECT_EQ(glassfall::Keys::AssignedGroup_.get("Offer"), first);
}

TEST_F(ABManagerTest, WhatCannotBeAssignedGivesNoneAndStoresNothing) {
  ABManager& m = run({{"Empty", {{"A", 0, ""}}}, {"Offer", {{"A", 1, ""}}}});
  EXPECT_EQ(m.GetCurrentABVariant("Missing"), nullptr);
  EXPECT_EQ(m.GetCurrentABVariant("Empty"), nullptr);
  EXPECT_FALSE(glassfall::Keys::AssignedGroup_.exists("Empty"));
  glassfall::Keys::AssignedGroup_.set("Offer", "Gone");
  EXPECT_EQ(m.GetCurrentABVariant("Offer"), nullptr) << "a variant no longer defined";
  EXPECT_EQ(glassfall::Keys::AssignedGroup_.get("Offer"), "Gone") << "the stale key stays";
}

TEST_F(ABManagerTest, SetABVariantForcesTheFirstTest) {
  ABManager& m = run({{"Offer", {{"A", 1, ""}, {"B", 1, ""}}}, {"Other", {{"C", 1, ""}}}});
  m.SetABVariant(1);
  EXPECT_EQ(glassfall::Keys::AssignedGroup_.get("Offer"), "B");
  EXPECT_EQ(m.GetCurrentABVariant("Offer")->variantName, "B");
}

// One mistyped value skips its own entry, with a message, and never stops the start.
TEST_F(ABManagerTest, TheSettingsFileSkipsMalformedEntries) {
  auto groups = ABManager::groupsFromJson(R"({"abGroups_Android": [
      {"ABGroupName": "Ok", "abVariants": [{"variantName": "A", "variantProbability": 2, "variantValue": "5"},
                                           {"variantName": 5},
                                           {"variantName": "NumberValue", "variantProbability": 1, "variantValue": 5},
                                           {"variantName": "NullValue", "variantProbability": 1, "variantValue": null},
                                           {"variantName": "HugeWeight", "variantProbability": 10000000000},
                                           {"variantName": "FloatWeight", "variantProbability": 1.5},
                                           "Short"]},
      {"ABGroupName": "NotAList", "abVariants": {"variantName": "A"}},
      {"abVariants": []}]})");
  ASSERT_EQ(groups.size(), 2u);
  ASSERT_EQ(groups[0].abVariants.size(), 1u);
  EXPECT_EQ(groups[0].abVariants[0].variantName, "A");
  EXPECT_EQ(groups[0].abVariants[0].variantValue, "5");
  EXPECT_EQ(groups[0].abVariants[0].variantProbability, 2);
  EXPECT_TRUE(groups[1].abVariants.empty());
}

// Drawn by weight, not by a ticket a unit: two billion to one takes no memory and no time.
TEST_F(ABManagerTest, HugeWeightsAreDrawnWithoutATicketEach) {
  gf::Random::seed(5);
  ABManager& m = run({{"Offer", {{"Never", 0, ""}, {"Heavy", 2000000000, ""}, {"Light", 2000000000, ""}}}});
  int first = 0;
  for (int player = 0; player < 20; ++player) {
    gf::Prefs::deleteKey(glassfall::Keys::AssignedGroup_.key("Offer"));
    const std::string name = m.GetCurrentABVariant("Offer")->variantName;
    EXPECT_NE(name, "Never");
    first += name == "Heavy";
  }
  EXPECT_GT(first, 2) << "both halves are drawn";
  EXPECT_LT(first, 18);
}

}  // namespace
