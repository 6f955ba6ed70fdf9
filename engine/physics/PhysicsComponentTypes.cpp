#include "engine/physics/PhysicsComponentTypes.h"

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
std::string text(const json& v) { return v.get<std::string>(); }

// Fields every collider shares. A material is {"friction": f, "bounciness": b, "name": n}.
template <class T>
ComponentTypeBuilder<T>& colliderFields(ComponentTypeBuilder<T>& b) {
  return b.custom("offset", FieldType::Vec2, [](T& c, const json& v, const FieldContext&) { c.setOffset(jsonVec2(v)); })
      .custom("isTrigger", FieldType::Bool, [](T& c, const json& v, const FieldContext&) { c.setIsTrigger(v.get<bool>()); })
      .custom("enabled", FieldType::Bool, [](T& c, const json& v, const FieldContext&) { c.setEnabled(v.get<bool>()); })
      .custom("density", FieldType::Float, [](T& c, const json& v, const FieldContext&) { c.setDensity(num(v)); })
      .custom("material", FieldType::Object,
              [](T& c, const json& v, const FieldContext& ctx) { c.setSharedMaterial(materialFromJson(v, ctx)); });
}

template <class T>
ComponentTypeBuilder<T>& anchoredFields(ComponentTypeBuilder<T>& b) {
  return b.custom("anchor", FieldType::Vec2, [](T& j, const json& v, const FieldContext&) { j.setAnchor(jsonVec2(v)); })
      .custom("connectedAnchor", FieldType::Vec2,
              [](T& j, const json& v, const FieldContext&) { j.setConnectedAnchor(jsonVec2(v)); })
      .custom("autoConfigureConnectedAnchor", FieldType::Bool,
              [](T& j, const json& v, const FieldContext&) { j.setAutoConfigureConnectedAnchor(v.get<bool>()); })
      .custom("connectedBody", FieldType::ObjectRef, [](T& j, const json& v, const FieldContext& ctx) {
        if (v.is_null()) return j.setConnectedBody(nullptr);
        GameObject* go = detail::resolveObject(v, ctx);
        Rigidbody2D* rb = go ? go->getComponent<Rigidbody2D>() : nullptr;
        if (!rb) ctx.fail("\"" + v.get<std::string>() + "\" has no body to connect to");
        j.setConnectedBody(rb);
      })
      .custom("enableCollision", FieldType::Bool, [](T& j, const json& v, const FieldContext&) { j.setEnableCollision(v.get<bool>()); })
      .custom("breakForce", FieldType::Float, [](T& j, const json& v, const FieldContext&) { j.breakForce = num(v); })
      .custom("breakTorque", FieldType::Float, [](T& j, const json& v, const FieldContext&) { j.breakTorque = num(v); });
}

}  // namespace

PhysicsMaterial2DPtr materialFromJson(const json& v, const FieldContext& ctx) {
  auto m = std::make_shared<PhysicsMaterial2D>();
  for (const auto& [key, value] : v.items()) {
    if (key == "friction" && value.is_number()) m->friction = num(value);
    else if (key == "bounciness" && value.is_number()) m->bounciness = num(value);
    else if (key == "name" && value.is_string()) m->name = text(value);
    else ctx.fail("material." + key + ": expected friction, bounciness (numbers) or name (string)");
  }
  if (m->friction < 0 || m->bounciness < 0) ctx.fail("friction and bounciness cannot be negative");
  return m;
}

void registerPhysicsComponentTypes() {
  ComponentTypeBuilder<Rigidbody2D>("Rigidbody2D")
      .custom("bodyType", FieldType::String,
              [](Rigidbody2D& rb, const json& v, const FieldContext& ctx) {
                const std::string s = v.get<std::string>();
                if (s == "Dynamic") rb.setBodyType(RigidbodyType2D::Dynamic);
                else if (s == "Kinematic") rb.setBodyType(RigidbodyType2D::Kinematic);
                else if (s == "Static") rb.setBodyType(RigidbodyType2D::Static);
                else ctx.fail("expected \"Dynamic\", \"Kinematic\" or \"Static\", got \"" + s + "\"");
              })
      .custom("mass", FieldType::Float,
              [](Rigidbody2D& rb, const json& v, const FieldContext& ctx) {
                if (!(num(v) > 0)) ctx.fail("mass must be above 0");
                rb.setMass(num(v));
              })
      .custom("useAutoMass", FieldType::Bool, [](Rigidbody2D& rb, const json& v, const FieldContext&) { rb.setUseAutoMass(v.get<bool>()); })
      .custom("gravityScale", FieldType::Float, [](Rigidbody2D& rb, const json& v, const FieldContext&) { rb.setGravityScale(num(v)); })
      .custom("drag", FieldType::Float, [](Rigidbody2D& rb, const json& v, const FieldContext&) { rb.setDrag(num(v)); })
      .custom("angularDrag", FieldType::Float, [](Rigidbody2D& rb, const json& v, const FieldContext&) { rb.setAngularDrag(num(v)); })
      .custom("freezeRotation", FieldType::Bool, [](Rigidbody2D& rb, const json& v, const FieldContext&) { rb.setFreezeRotation(v.get<bool>()); })
      .custom("constraints", FieldType::Int, [](Rigidbody2D& rb, const json& v, const FieldContext&) { rb.setConstraints(v.get<int>()); })
      .custom("simulated", FieldType::Bool, [](Rigidbody2D& rb, const json& v, const FieldContext&) { rb.setSimulated(v.get<bool>()); })
      .custom("continuous", FieldType::Bool,
              [](Rigidbody2D& rb, const json& v, const FieldContext&) {
                rb.setCollisionDetectionMode(v.get<bool>() ? CollisionDetectionMode2D::Continuous : CollisionDetectionMode2D::Discrete);
              })
      .custom("velocity", FieldType::Vec2, [](Rigidbody2D& rb, const json& v, const FieldContext&) { rb.setVelocity(jsonVec2(v)); })
      .custom("angularVelocity", FieldType::Float, [](Rigidbody2D& rb, const json& v, const FieldContext&) { rb.setAngularVelocity(num(v)); })
      .registerType();

  ComponentTypeBuilder<BoxCollider2D> box("BoxCollider2D");
  colliderFields(box)
      .custom("size", FieldType::Vec2, [](BoxCollider2D& c, const json& v, const FieldContext&) { c.setSize(jsonVec2(v)); })
      .custom("edgeRadius", FieldType::Float, [](BoxCollider2D& c, const json& v, const FieldContext&) { c.setEdgeRadius(num(v)); })
      .registerType();
  ComponentTypeBuilder<CircleCollider2D> circle("CircleCollider2D");
  colliderFields(circle)
      .custom("radius", FieldType::Float, [](CircleCollider2D& c, const json& v, const FieldContext&) { c.setRadius(num(v)); })
      .registerType();
  ComponentTypeBuilder<PolygonCollider2D> polygon("PolygonCollider2D");
  colliderFields(polygon)
      .custom("points", FieldType::PointList, [](PolygonCollider2D& c, const json& v, const FieldContext&) { c.setPoints(jsonPoints(v)); })
      .registerType();
  ComponentTypeBuilder<CapsuleCollider2D> capsule("CapsuleCollider2D");
  colliderFields(capsule)
      .custom("size", FieldType::Vec2, [](CapsuleCollider2D& c, const json& v, const FieldContext&) { c.setSize(jsonVec2(v)); })
      .custom("direction", FieldType::String,
              [](CapsuleCollider2D& c, const json& v, const FieldContext& ctx) {
                const std::string s = v.get<std::string>();
                if (s == "Vertical") c.setDirection(CapsuleDirection2D::Vertical);
                else if (s == "Horizontal") c.setDirection(CapsuleDirection2D::Horizontal);
                else ctx.fail("expected \"Vertical\" or \"Horizontal\", got \"" + s + "\"");
              })
      .registerType();
  ComponentTypeBuilder<EdgeCollider2D> edge("EdgeCollider2D");
  colliderFields(edge)
      .custom("points", FieldType::PointList, [](EdgeCollider2D& c, const json& v, const FieldContext&) { c.setPoints(jsonPoints(v)); })
      .registerType();

  ComponentTypeBuilder<HingeJoint2D> hinge("HingeJoint2D");
  anchoredFields(hinge)
      .custom("useLimits", FieldType::Bool, [](HingeJoint2D& j, const json& v, const FieldContext&) { j.setUseLimits(v.get<bool>()); })
      .custom("limits", FieldType::Vec2, [](HingeJoint2D& j, const json& v, const FieldContext&) {
        Vec2 l = jsonVec2(v);
        j.setLimits({l.x, l.y});
      })
      .custom("useMotor", FieldType::Bool, [](HingeJoint2D& j, const json& v, const FieldContext&) { j.setUseMotor(v.get<bool>()); })
      .custom("motorSpeed", FieldType::Float, [](HingeJoint2D& j, const json& v, const FieldContext&) {
        JointMotor2D m = j.motor();
        m.motorSpeed = num(v);
        j.setMotor(m);
      })
      .custom("maxMotorTorque", FieldType::Float, [](HingeJoint2D& j, const json& v, const FieldContext&) {
        JointMotor2D m = j.motor();
        m.maxMotorTorque = num(v);
        j.setMotor(m);
      })
      .registerType();
  ComponentTypeBuilder<DistanceJoint2D> distance("DistanceJoint2D");
  anchoredFields(distance)
      .custom("distance", FieldType::Float, [](DistanceJoint2D& j, const json& v, const FieldContext&) { j.setDistance(num(v)); })
      .custom("maxDistanceOnly", FieldType::Bool, [](DistanceJoint2D& j, const json& v, const FieldContext&) { j.setMaxDistanceOnly(v.get<bool>()); })
      .registerType();
  ComponentTypeBuilder<FixedJoint2D> fixed("FixedJoint2D");
  anchoredFields(fixed)
      .custom("frequency", FieldType::Float, [](FixedJoint2D& j, const json& v, const FieldContext&) { j.setFrequency(num(v)); })
      .custom("dampingRatio", FieldType::Float, [](FixedJoint2D& j, const json& v, const FieldContext&) { j.setDampingRatio(num(v)); })
      .registerType();
}

}  // namespace gf
