#include "engine/physics/PhysicsComponentTypes.h"

#include <cmath>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/DistanceJoint2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/FixedJoint2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/serial/ComponentTypes.h"

namespace gf {

namespace {

using nlohmann::json;

float num(const json& v) { return v.get<float>(); }

// Shapes a body can take: a size with both sides above 0, and an outline with an area.
void requireSize(const json& v, const FieldContext& ctx) {
  const Vec2 s = jsonVec2(v);
  if (!(s.x > 0 && s.y > 0)) ctx.fail("both sides must be above 0, got " + brief(v));
}

void requireArea(const std::vector<Vec2>& p, const FieldContext& ctx) {
  float twiceArea = 0;
  for (size_t i = 0; i < p.size(); ++i) {
    const Vec2 a = p[i], b = p[(i + 1) % p.size()];
    twiceArea += a.x * b.y - b.x * a.y;
  }
  if (p.size() < 3 || std::fabs(twiceArea) * 0.5f < 1e-4f)
    ctx.fail("a polygon needs at least 3 points enclosing an area, got " + std::to_string(p.size()) +
             " points with area " + std::to_string(std::fabs(twiceArea) * 0.5f));
}
std::string text(const json& v) { return v.get<std::string>(); }

// Fields every collider shares. A material is {"friction": f, "bounciness": b, "name": n}.
template <class T>
ComponentTypeBuilder<T>& colliderFields(ComponentTypeBuilder<T>& b) {
  return b.custom("offset", FieldType::Vec2, [](T& c, const json& v, const FieldContext&) { c.setOffset(jsonVec2(v)); })
      .range(-1000, 1000)
      .custom("isTrigger", FieldType::Bool,
              [](T& c, const json& v, const FieldContext&) { c.setIsTrigger(v.get<bool>()); })
      .custom("enabled", FieldType::Bool, [](T& c, const json& v, const FieldContext&) { c.setEnabled(v.get<bool>()); })
      .custom("density", FieldType::Float, [](T& c, const json& v, const FieldContext&) { c.setDensity(num(v)); })
      .range(0, 10000)
      .custom("material", FieldType::Object,
              [](T& c, const json& v, const FieldContext& ctx) { c.setSharedMaterial(materialFromJson(v, ctx)); });
}

template <class T>
ComponentTypeBuilder<T>& anchoredFields(ComponentTypeBuilder<T>& b) {
  return b.custom("anchor", FieldType::Vec2, [](T& j, const json& v, const FieldContext&) { j.setAnchor(jsonVec2(v)); })
      .range(-1000, 1000)
      .custom("connectedAnchor", FieldType::Vec2,
              [](T& j, const json& v, const FieldContext&) { j.setConnectedAnchor(jsonVec2(v)); })
      .range(-1000, 1000)
      .custom("autoConfigureConnectedAnchor", FieldType::Bool,
              [](T& j, const json& v, const FieldContext&) { j.setAutoConfigureConnectedAnchor(v.get<bool>()); })
      .custom("connectedBody", FieldType::ObjectRef,
              [](T& j, const json& v, const FieldContext& ctx) {
                if (v.is_null()) return j.setConnectedBody(nullptr);
                GameObject* go = detail::resolveObject(v, ctx);
                Rigidbody2D* rb = go ? go->getComponent<Rigidbody2D>() : nullptr;
                if (!rb) ctx.fail("\"" + v.get<std::string>() + "\" has no body to connect to");
                j.setConnectedBody(rb);
              })
      .custom("enableCollision", FieldType::Bool,
              [](T& j, const json& v, const FieldContext&) { j.setEnableCollision(v.get<bool>()); })
      .custom("breakForce", FieldType::Float, [](T& j, const json& v, const FieldContext&) { j.breakForce = num(v); })
      .range(0, 1e6)
      .custom("breakTorque", FieldType::Float, [](T& j, const json& v, const FieldContext&) { j.breakTorque = num(v); })
      .range(0, 1e6);
}

}  // namespace

PhysicsMaterial2DPtr materialFromJson(const json& v, const FieldContext& ctx) {
  auto m = std::make_shared<PhysicsMaterial2D>();
  for (const auto& [key, value] : v.items()) {
    if (key == "friction" && value.is_number() && num(value) >= 0 && num(value) <= 100)
      m->friction = num(value);
    else if (key == "bounciness" && value.is_number() && num(value) >= 0 && num(value) <= 10)
      m->bounciness = num(value);
    else if (key == "name" && value.is_string())
      m->name = text(value);
    else
      ctx.fail("material." + key + ": expected friction (0..100), bounciness (0..10) or name (a string)");
  }
  if (m->friction < 0 || m->bounciness < 0) ctx.fail("friction and bounciness cannot be negative");
  return m;
}

void registerPhysicsComponentTypes() {
  ComponentTypeBuilder<Rigidbody2D>("Rigidbody2D")
      .custom("bodyType", FieldType::String,
              [](Rigidbody2D& rb, const json& v, const FieldContext& ctx) {
                const std::string s = v.get<std::string>();
                if (s == "Dynamic")
                  rb.setBodyType(RigidbodyType2D::Dynamic);
                else if (s == "Kinematic")
                  rb.setBodyType(RigidbodyType2D::Kinematic);
                else if (s == "Static")
                  rb.setBodyType(RigidbodyType2D::Static);
                else
                  ctx.fail("expected \"Dynamic\", \"Kinematic\" or \"Static\", got \"" + s + "\"");
              })
      .custom("mass", FieldType::Float,
              [](Rigidbody2D& rb, const json& v, const FieldContext& ctx) {
                if (!(num(v) > 0)) ctx.fail("mass must be above 0");
                rb.setMass(num(v));
              })
      .range(0, 1e5)
      .custom("useAutoMass", FieldType::Bool,
              [](Rigidbody2D& rb, const json& v, const FieldContext&) { rb.setUseAutoMass(v.get<bool>()); })
      .custom("gravityScale", FieldType::Float,
              [](Rigidbody2D& rb, const json& v, const FieldContext&) { rb.setGravityScale(num(v)); })
      .range(-100, 100)
      .custom("drag", FieldType::Float, [](Rigidbody2D& rb, const json& v, const FieldContext&) { rb.setDrag(num(v)); })
      .range(0, 1000)
      .custom("angularDrag", FieldType::Float,
              [](Rigidbody2D& rb, const json& v, const FieldContext&) { rb.setAngularDrag(num(v)); })
      .range(0, 1000)
      .custom("freezeRotation", FieldType::Bool,
              [](Rigidbody2D& rb, const json& v, const FieldContext&) { rb.setFreezeRotation(v.get<bool>()); })
      .custom("constraints", FieldType::Int,
              [](Rigidbody2D& rb, const json& v, const FieldContext&) { rb.setConstraints(v.get<int>()); })
      .range(0, 7)
      .custom("simulated", FieldType::Bool,
              [](Rigidbody2D& rb, const json& v, const FieldContext&) { rb.setSimulated(v.get<bool>()); })
      .custom("continuous", FieldType::Bool,
              [](Rigidbody2D& rb, const json& v, const FieldContext&) {
                rb.setCollisionDetectionMode(v.get<bool>() ? CollisionDetectionMode2D::Continuous
                                                           : CollisionDetectionMode2D::Discrete);
              })
      .custom("velocity", FieldType::Vec2,
              [](Rigidbody2D& rb, const json& v, const FieldContext&) { rb.setVelocity(jsonVec2(v)); })
      .range(-1000, 1000)
      .custom("angularVelocity", FieldType::Float,
              [](Rigidbody2D& rb, const json& v, const FieldContext&) { rb.setAngularVelocity(num(v)); })
      .range(-1e5, 1e5)
      .registerType();

  ComponentTypeBuilder<BoxCollider2D> box("BoxCollider2D");
  colliderFields(box)
      .custom("size", FieldType::Vec2,
              [](BoxCollider2D& c, const json& v, const FieldContext& ctx) {
                requireSize(v, ctx);
                c.setSize(jsonVec2(v));
              })
      .range(0, 1000)
      .custom("edgeRadius", FieldType::Float,
              [](BoxCollider2D& c, const json& v, const FieldContext&) { c.setEdgeRadius(num(v)); })
      .range(0, 10)
      .registerType();
  ComponentTypeBuilder<CircleCollider2D> circle("CircleCollider2D");
  colliderFields(circle)
      .custom("radius", FieldType::Float,
              [](CircleCollider2D& c, const json& v, const FieldContext& ctx) {
                if (!(num(v) > 0)) ctx.fail("a radius is above 0, got " + brief(v));
                c.setRadius(num(v));
              })
      .range(0, 1000)
      .registerType();
  ComponentTypeBuilder<PolygonCollider2D> polygon("PolygonCollider2D");
  colliderFields(polygon)
      .custom("points", FieldType::PointList,
              [](PolygonCollider2D& c, const json& v, const FieldContext& ctx) {
                requireArea(jsonPoints(v), ctx);
                c.setPoints(jsonPoints(v));
              })
      .range(-1000, 1000)
      .maxItems(64)
      .registerType();
  ComponentTypeBuilder<CapsuleCollider2D> capsule("CapsuleCollider2D");
  colliderFields(capsule)
      .custom("size", FieldType::Vec2,
              [](CapsuleCollider2D& c, const json& v, const FieldContext& ctx) {
                requireSize(v, ctx);
                c.setSize(jsonVec2(v));
              })
      .range(0, 1000)
      .custom("direction", FieldType::String,
              [](CapsuleCollider2D& c, const json& v, const FieldContext& ctx) {
                const std::string s = v.get<std::string>();
                if (s == "Vertical")
                  c.setDirection(CapsuleDirection2D::Vertical);
                else if (s == "Horizontal")
                  c.setDirection(CapsuleDirection2D::Horizontal);
                else
                  ctx.fail("expected \"Vertical\" or \"Horizontal\", got \"" + s + "\"");
              })
      .registerType();
  ComponentTypeBuilder<EdgeCollider2D> edge("EdgeCollider2D");
  colliderFields(edge)
      .custom("points", FieldType::PointList,
              [](EdgeCollider2D& c, const json& v, const FieldContext& ctx) {
                if (v.size() < 2) ctx.fail("an edge needs at least 2 points");
                c.setPoints(jsonPoints(v));
              })
      .range(-1000, 1000)
      .registerType();

  ComponentTypeBuilder<HingeJoint2D> hinge("HingeJoint2D");
  anchoredFields(hinge)
      .custom("useLimits", FieldType::Bool,
              [](HingeJoint2D& j, const json& v, const FieldContext&) { j.setUseLimits(v.get<bool>()); })
      .custom("limits", FieldType::Vec2,
              [](HingeJoint2D& j, const json& v, const FieldContext&) {
                Vec2 l = jsonVec2(v);
                j.setLimits({l.x, l.y});
              })
      .range(-36000, 36000)
      .custom("useMotor", FieldType::Bool,
              [](HingeJoint2D& j, const json& v, const FieldContext&) { j.setUseMotor(v.get<bool>()); })
      .custom("motorSpeed", FieldType::Float,
              [](HingeJoint2D& j, const json& v, const FieldContext&) {
                JointMotor2D m = j.motor();
                m.motorSpeed = num(v);
                j.setMotor(m);
              })
      .range(-1e5, 1e5)
      .custom("maxMotorTorque", FieldType::Float,
              [](HingeJoint2D& j, const json& v, const FieldContext&) {
                JointMotor2D m = j.motor();
                m.maxMotorTorque = num(v);
                j.setMotor(m);
              })
      .range(0, 1e6)
      .registerType();
  ComponentTypeBuilder<DistanceJoint2D> distance("DistanceJoint2D");
  anchoredFields(distance)
      .custom("distance", FieldType::Float,
              [](DistanceJoint2D& j, const json& v, const FieldContext&) { j.setDistance(num(v)); })
      .range(0, 1000)
      .custom("maxDistanceOnly", FieldType::Bool,
              [](DistanceJoint2D& j, const json& v, const FieldContext&) { j.setMaxDistanceOnly(v.get<bool>()); })
      .registerType();
  ComponentTypeBuilder<FixedJoint2D> fixed("FixedJoint2D");
  anchoredFields(fixed)
      .custom("frequency", FieldType::Float,
              [](FixedJoint2D& j, const json& v, const FieldContext&) { j.setFrequency(num(v)); })
      .range(0, 1000)
      .custom("dampingRatio", FieldType::Float,
              [](FixedJoint2D& j, const json& v, const FieldContext&) { j.setDampingRatio(num(v)); })
      .range(0, 100)
      .registerType();
}

}  // namespace gf
