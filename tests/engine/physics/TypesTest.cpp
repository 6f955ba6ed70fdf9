// Level files configure physics components through their field tables.
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/PhysicsComponentTypes.h"
#include "engine/physics/PhysicsFixture.h"
#include "engine/serial/ComponentTypes.h"
#include "engine/serial/DataError.h"

using namespace gf;
using namespace gf::testing;
using nlohmann::json;

namespace {

// Feeds JSON fields through the component type tables, as a level file would, and checks that the
// values arrive in the physics components and that bad ones raise a DataError. One game object
// serves the whole test, so later calls work on components that earlier ones added.
class PhysicsTypesTest : public PhysicsFixture {
 protected:
  Component* configure(GameObject* go, const std::string& type, const json& fields) {
    const ComponentType* t = ComponentTypes::find(type);
    EXPECT_NE(t, nullptr) << type;
    // A component already on the object is reused, so a second call for the same type changes it
    // instead of adding another.
    Component* c = t->find(*go);
    if (!c) c = t->add(*go);
    ComponentTypes::apply(*t, *c, fields, FieldContext{nullptr, "level_001.json", go->name, ""});
    return c;
  }
};

TEST_F(PhysicsTypesTest, FieldsReachTheComponents) {
  // The types must be registered before configure can find them by name.
  registerPhysicsComponentTypes();
  GameObject* go = GameObject::create("Pad");
  auto* rb = static_cast<Rigidbody2D*>(
      configure(go, "Rigidbody2D", {{"bodyType", "Kinematic"}, {"mass", 2.5}, {"gravityScale", 0.5}}));
  auto* box = static_cast<BoxCollider2D*>(
      configure(go, "BoxCollider2D",
                {{"size", {2, 0.5}}, {"isTrigger", true}, {"material", {{"friction", 0.1}, {"bounciness", 0.8}}}}));
  EXPECT_TRUE(rb->isKinematic());
  EXPECT_FLOAT_EQ(rb->mass(), 2.5f);
  EXPECT_FLOAT_EQ(rb->gravityScale(), 0.5f);
  EXPECT_EQ(box->size(), Vec2(2, 0.5f));
  EXPECT_TRUE(box->isTrigger());
  EXPECT_FLOAT_EQ(box->bounciness(), 0.8f);
  EXPECT_FLOAT_EQ(box->friction(), 0.1f);

  struct Bad {
    std::string type;
    json fields;
  };
  // An unknown enum name, a mass of zero and an unknown material key must each be refused.
  for (const Bad& bad :
       {Bad{"Rigidbody2D", {{"bodyType", "Floating"}}}, Bad{"Rigidbody2D", {{"mass", 0}}},
        Bad{"CircleCollider2D", {{"material", {{"grip", 1}}}}}, Bad{"CapsuleCollider2D", {{"direction", "Sideways"}}}})
    EXPECT_THROW(configure(go, bad.type, bad.fields), DataError) << bad.fields.dump();
}

}  // namespace
