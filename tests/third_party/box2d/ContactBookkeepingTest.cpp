// The vendored Box2D keeps two indexes of its contacts besides the contact list: a table by
// fixture pair (for the broad-phase's "is there a contact already?") and the list of contacts
// that can have a time of impact. Both must agree with the contact list after anything a world
// goes through: contacts made and ended by motion, bodies destroyed, fixtures removed, bodies
// switched off, turned static or dynamic, made bullets and back.
#if GLASSFALL_VENDORED_BOX2D
#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

bool canHaveTimeOfImpact(const b2Contact* c) {
  const b2Body* a = c->GetFixtureA()->GetBody();
  const b2Body* b = c->GetFixtureB()->GetBody();
  return a->IsBullet() || a->GetType() != b2_dynamicBody || b->IsBullet() || b->GetType() != b2_dynamicBody;
}

// Why the world's indexes disagree with its contact list, or "" when they agree.
std::string disagreement(const b2World& world) {
  const b2ContactManager& cm = world.GetContactManager();
  std::vector<const b2Contact*> all;
  for (const b2Contact* c = world.GetContactList(); c; c = c->GetNext()) all.push_back(c);
  if (cm.m_contactTable.GetCount() != int(all.size()))
    return "the table holds " + std::to_string(cm.m_contactTable.GetCount()) + " contacts, the list " + std::to_string(all.size());
  for (const b2Contact* c : all) {
    if (cm.m_contactTable.Find(c->GetFixtureA(), c->GetChildIndexA(), c->GetFixtureB(), c->GetChildIndexB()) != c)
      return "a contact of the list is not found by its own fixtures";
    if (cm.m_contactTable.Find(c->GetFixtureB(), c->GetChildIndexB(), c->GetFixtureA(), c->GetChildIndexA()) != c)
      return "a contact of the list is not found by its fixtures the other way round";
  }
  if (cm.m_toiListStale) return "";  // rebuilt before it is next read
  std::vector<const b2Contact*> wanted, listed;
  for (const b2Contact* c : all)
    if (canHaveTimeOfImpact(c)) wanted.push_back(c);
  for (const b2Contact* c = cm.m_toiList; c; c = c->GetNextTOICandidate()) {
    if (c->GetNextTOICandidate() && c->GetNextTOICandidate()->GetPrevTOICandidate() != c) return "the time of impact list is badly linked";
    listed.push_back(c);
  }
  if (listed != wanted)
    return "the time of impact list holds " + std::to_string(listed.size()) + " contacts, " + std::to_string(wanted.size()) +
           " of the contact list can have one (or the order differs)";
  return "";
}

class ContactBookkeepingTest : public ::testing::Test {
 protected:
  ContactBookkeepingTest() : world(b2Vec2(0, -9.81f)) {
    // A box open at the top, with a static ledge across the middle (a chain: several children).
    b2BodyDef def;
    b2Body* box = world.CreateBody(&def);
    b2Vec2 outline[] = {{-3, 6}, {-3, 0}, {3, 0}, {3, 6}};
    b2ChainShape chain;
    chain.CreateChain(outline, 4, outline[0], outline[3]);
    box->CreateFixture(&chain, 0);
    b2PolygonShape ledge;
    ledge.SetAsBox(1.5f, 0.05f, {0.5f, 2.5f}, 0.2f);
    box->CreateFixture(&ledge, 0);
  }

  b2Body* drop(float x, float y, bool twoFixtures) {
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position = {x, y};
    b2Body* b = world.CreateBody(&def);
    b2CircleShape circle;
    circle.m_radius = 0.06f;
    b->CreateFixture(&circle, 1);
    if (twoFixtures) {
      circle.m_p = {0.08f, 0};
      b->CreateFixture(&circle, 1);
    }
    bodies.push_back(b);
    return b;
  }

  void step() { world.Step(0.02f, 8, 3); }

  b2World world;
  std::vector<b2Body*> bodies;
};

TEST_F(ContactBookkeepingTest, IndexesFollowTheContactListThroughEverythingAWorldGoesThrough) {
  std::mt19937 rng(7);
  auto pick = [&] { return bodies[std::uniform_int_distribution<size_t>(0, bodies.size() - 1)(rng)]; };
  for (int i = 0; i < 150; ++i) drop(-2.5f + 0.033f * float(i), 1 + 0.05f * float(i % 40), i % 3 == 0);
  std::set<int> seenCounts;
  for (int s = 0; s < 400; ++s) {
    step();
    ASSERT_EQ(disagreement(world), "") << "after step " << s;
    seenCounts.insert(world.GetContactCount() / 100);
    if (s % 10 != 5 || bodies.size() < 20) continue;
    // Something happens to a few drops between steps, as game code does.
    switch ((s / 10) % 6) {
      case 0: {  // destroyed
        b2Body* b = pick();
        world.DestroyBody(b);
        std::erase(bodies, b);
        break;
      }
      case 1: {  // a fixture goes
        b2Body* b = pick();
        if (b->GetFixtureList()->GetNext()) b->DestroyFixture(b->GetFixtureList());
        break;
      }
      case 2: pick()->SetType(b2_staticBody); break;
      case 3:
        for (b2Body* b : bodies)
          if (b->GetType() == b2_staticBody) b->SetType(b2_dynamicBody);
        break;
      case 4:
        for (int k = 0; k < 10; ++k) pick()->SetBullet(true);
        break;
      case 5:
        for (b2Body* b : bodies) b->SetBullet(false);
        pick()->SetEnabled(false);
        break;
    }
    ASSERT_EQ(disagreement(world), "") << "after the change at step " << s;
    for (int k = 0; k < 3; ++k) drop(-2 + 0.5f * float(k), 5.5f, k == 1);  // and new ones fall in
  }
  EXPECT_GT(seenCounts.size(), 2u) << "the contacts were expected to come and go by the hundred";
}

}  // namespace
#endif
