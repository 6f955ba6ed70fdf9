// The object lifecycle as game code relies on it: hook order, activation of subtrees, deferred
// destroy, weak references and lookups.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Transform.h"

using namespace gf;

namespace {

// Probe components write each hook call to this shared journal, and the tests compare it with the
// order they expect. Creating, activating and destroying objects sets off some hooks at once,
// while others wait for engine.runFrame. The journal is global and outlives each test's engine, so
// the fixture empties it before a test begins, and a test may empty it midway to look at one phase
// alone.
std::vector<std::string> journal;

// Entries have the form id.hook, so several probes can share the journal and still be told apart.
struct Probe : Behaviour {
  std::string id;
  explicit Probe(std::string n = "p") : id(std::move(n)) {}
  void awake() override { journal.push_back(id + ".awake"); }
  void onEnable() override { journal.push_back(id + ".enable"); }
  void start() override { journal.push_back(id + ".start"); }
  void update() override { journal.push_back(id + ".update"); }
  void onDisable() override { journal.push_back(id + ".disable"); }
  void onDestroy() override { journal.push_back(id + ".destroy"); }
};

class LifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override { journal.clear(); }
  Engine engine;
};

using Log = std::vector<std::string>;

TEST_F(LifecycleTest, HooksRunInEngineOrder) {
  GameObject* go = GameObject::create("a");
  go->addComponent<Probe>("a");
  // Both hooks have run inside addComponent, before any frame; start waits for the next frame and
  // comes right before the first update.
  EXPECT_EQ(journal, (Log{"a.awake", "a.enable"}));
  engine.runFrame();
  EXPECT_EQ(journal, (Log{"a.awake", "a.enable", "a.start", "a.update"}));
  journal.clear();
  destroy(go);
  EXPECT_TRUE(journal.empty()) << "destroy is deferred to the end of the frame";
  engine.runFrame();
  // An object marked for destruction still gets the update of that frame, and is disabled before
  // it is destroyed.
  EXPECT_EQ(journal, (Log{"a.update", "a.disable", "a.destroy"}));
}

TEST_F(LifecycleTest, ActivationReachesTheWholeSubtreeAndAwakeRunsOnce) {
  GameObject* root = GameObject::create("root");
  GameObject* child = GameObject::create("child", &root->transform());
  // Only the parent is switched off, yet the probe added to the child stays quiet: a component
  // wakes when its whole parent chain is active.
  root->setActive(false);
  child->addComponent<Probe>("c");
  EXPECT_TRUE(journal.empty()) << "an inactive object's component is not awoken";
  root->setActive(true);
  root->setActive(false);
  root->setActive(true);
  // The first activation brings awake and enable, and the later switches add just disable or
  // enable.
  EXPECT_EQ(journal, (Log{"c.awake", "c.enable", "c.disable", "c.enable"}));
  // Switching the parent leaves the child's own flag as it was.
  EXPECT_FALSE(child->activeSelf() == false);
}

TEST_F(LifecycleTest, DisabledBehaviourSkipsUpdateButStartWaitsForIt) {
  GameObject* go = GameObject::create("a");
  auto* p = go->addComponent<Probe>("a");
  p->setEnabled(false);
  engine.runFrames(2);
  // Two frames passed without start or update. The disable entry is there because addComponent had
  // already enabled the probe.
  EXPECT_EQ(journal, (Log{"a.awake", "a.enable", "a.disable"}));
  p->setEnabled(true);
  engine.runFrame();
  EXPECT_EQ(journal.back(), "a.update");
  // Read from the back, the journal shows the postponed start directly before the first update.
  EXPECT_EQ(journal[journal.size() - 2], "a.start");
}

TEST_F(LifecycleTest, RefsGoStaleWhenTheirTargetDies) {
  GameObject* go = GameObject::create("a");
  Ref<GameObject> ref{go};
  Ref<Probe> probe{go->addComponent<Probe>()};
  EXPECT_TRUE(ref);
  destroy(go);
  EXPECT_TRUE(ref) << "still alive until the frame ends";
  engine.runFrame();
  EXPECT_FALSE(ref);
  // Just the object was destroyed, but a reference to its component goes stale with it.
  EXPECT_FALSE(probe);
  EXPECT_EQ(ref.get(), nullptr);
}

TEST_F(LifecycleTest, TimedDestroyWaitsForGameTime) {
  GameObject* go = GameObject::create("a");
  Ref<GameObject> ref{go};
  // After 0.4 s the delay of 0.5 s is not over; the further 0.2 s makes 0.6 s and passes it.
  destroy(go, 0.5f);
  engine.advance(0.4);
  EXPECT_TRUE(ref);
  engine.advance(0.2);
  EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, LookupsSeeActiveObjectsOnly) {
  GameObject* a = GameObject::create("glass");
  a->tag = "Glass";
  GameObject* b = GameObject::create("glass2");
  b->tag = "Glass";
  b->addComponent<Probe>();
  EXPECT_EQ(GameObject::findGameObjectsWithTag("Glass").size(), 2u);
  b->setActive(false);
  EXPECT_EQ(GameObject::findGameObjectsWithTag("Glass").size(), 1u);
  // The one Probe sits on glass2, which is inactive now, so the search by type finds nothing
  // either.
  EXPECT_EQ(GameObject::findObjectOfType<Probe>(), nullptr);
  EXPECT_EQ(GameObject::find("glass2"), nullptr);
  EXPECT_EQ(GameObject::find("glass"), a);
  destroy(a);
  EXPECT_EQ(GameObject::findWithTag("Glass"), a) << "found until its frame ends, as callers expect";
  engine.runFrame();
  EXPECT_EQ(GameObject::findWithTag("Glass"), nullptr);
}

TEST_F(LifecycleTest, PrefabHooksWaitUntilTheWholeTreeExists) {
  Prefab prefab{"pair", [] {
                  GameObject* root = GameObject::create("root");
                  root->addComponent<Probe>("root");
                  GameObject* child = GameObject::create("child", &root->transform());
                  child->addComponent<Probe>("child");
                  // Marks the end of the build function. If hooks ran inside addComponent here, as
                  // they do outside a prefab, root.awake would stand before this entry.
                  journal.push_back("built");
                  return root;
                }};
  GameObject* made = instantiate(prefab, Vec3{2, 3, 0});
  EXPECT_EQ(journal, (Log{"built", "root.awake", "root.enable", "child.awake", "child.enable"}));
  EXPECT_FLOAT_EQ(made->transform().position().x, 2);
  // The child has no offset of its own, so its world position equals the root's.
  EXPECT_FLOAT_EQ(made->transform().child(0)->position().y, 3);
}

TEST_F(LifecycleTest, WorldTransformsFollowTheParentChain) {
  GameObject* parent = GameObject::create("p");
  // The child's local (1, 0) is scaled by 2 to (2, 0), turned by 90 degrees to (0, 2), then
  // shifted by the parent's position to (1, 2).
  parent->transform().setPosition({1, 0, 0});
  parent->transform().setLocalRotation(90);
  parent->transform().setLocalScale({2, 2, 1});
  GameObject* child = GameObject::create("c", &parent->transform());
  child->transform().setLocalPosition({1, 0, 0});
  Vec3 p = child->transform().position();
  EXPECT_NEAR(p.x, 1, 1e-5);
  EXPECT_NEAR(p.y, 2, 1e-5);
  EXPECT_NEAR(child->transform().rotation(), 90, 1e-4);
  // Reparenting keeps the world position.
  child->transform().setParent(nullptr);
  EXPECT_NEAR(child->transform().position().y, 2, 1e-5);
}

TEST_F(LifecycleTest, DestroyingInsideUpdateIsSafe) {
  struct Killer : Behaviour {
    Ref<GameObject> victim;
    void update() override {
      // Both objects go at the end of this frame, so the killer does not update again with a stale
      // reference.
      destroy(victim.get());
      destroy(gameObject());
    }
  };
  GameObject* victim = GameObject::create("victim");
  victim->addComponent<Probe>("v");
  GameObject* k = GameObject::create("killer");
  k->addComponent<Killer>()->victim = Ref<GameObject>{victim};
  // The later frames show that the engine runs on normally once both objects are gone.
  engine.runFrames(3);
  EXPECT_EQ(journal.back(), "v.destroy");
  EXPECT_EQ(GameObject::find("killer"), nullptr);
}

}  // namespace
