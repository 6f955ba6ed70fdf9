#pragma once
// A 2D rigid body. Its transform follows the body after every physics step; game code that moves
// the transform teleports the body before the next one. Settings are kept here too, so they can be
// set before the body exists (while a scene is being built) and survive a deactivation.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/scene/Component.h"

class b2Body;

namespace gf {

class Collider2D;
class PhysicsSystem;
class PhysicsWorld;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
enum class ForceMode2D { Force, Impulse };
enum class CollisionDetectionMode2D { Discrete, Continuous };

// Bit flags for Rigidbody2D::setConstraints.
namespace RigidbodyConstraints2D {
constexpr int None = 0;
constexpr int FreezePositionX = 1;
constexpr int FreezePositionY = 2;
constexpr int FreezePosition = 3;
constexpr int FreezeRotation = 4;
constexpr int FreezeAll = 7;
}  // namespace RigidbodyConstraints2D

class Rigidbody2D : public Component {
 public:
  Rigidbody2D() = default;
  ~Rigidbody2D() override;

  RigidbodyType2D bodyType() const { return type_; }
  void setBodyType(RigidbodyType2D type);
  bool isKinematic() const { return type_ == RigidbodyType2D::Kinematic; }
  void setIsKinematic(bool on) { setBodyType(on ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic); }

  // World pose of the body (the transform's when there is no body yet).
  Vec2 position() const;
  void setPosition(Vec2 p);  // teleports; the transform follows at once
  float rotation() const;    // degrees
  void setRotation(float degrees);
  // Kinematic motion: reaches the target during the next step, pushing what is in the way.
  void movePosition(Vec2 target);
  void moveRotation(float degrees);
  // Turns the body as a piece turns: a kinematic one moves there (pushing what is in the way), any
  // other is set there.
  void turnTo(float degrees) { isKinematic() ? moveRotation(degrees) : setRotation(degrees); }

  Vec2 velocity() const;
  void setVelocity(Vec2 v);
  float angularVelocity() const;  // degrees per second
  void setAngularVelocity(float degreesPerSecond);
  Vec2 getPointVelocity(Vec2 worldPoint) const;

  // Mass is set directly (1 by default) unless useAutoMass derives it from the colliders' area.
  float mass() const { return mass_; }
  void setMass(float mass);
  bool useAutoMass() const { return autoMass_; }
  void setUseAutoMass(bool on);
  float inertia() const;  // about the centre of mass
  Vec2 worldCenterOfMass() const;
  float gravityScale() const { return gravityScale_; }
  void setGravityScale(float s);
  float drag() const { return drag_; }
  void setDrag(float d);
  float angularDrag() const { return angularDrag_; }
  void setAngularDrag(float d);

  int constraints() const { return constraints_; }
  void setConstraints(int flags);
  bool freezeRotation() const { return (constraints_ & RigidbodyConstraints2D::FreezeRotation) != 0; }
  void setFreezeRotation(bool on);
  // An unsimulated body keeps its place in the world but takes no part in it.
  bool simulated() const { return simulated_; }
  void setSimulated(bool on);
  CollisionDetectionMode2D collisionDetectionMode() const { return detection_; }
  void setCollisionDetectionMode(CollisionDetectionMode2D mode);
  // Used by attached colliders that have no material of their own.
  const PhysicsMaterial2DPtr& sharedMaterial() const { return material_; }
  void setSharedMaterial(PhysicsMaterial2DPtr m);

  void addForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
  void addForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode2D mode = ForceMode2D::Force);
  void addRelativeForce(Vec2 localForce, ForceMode2D mode = ForceMode2D::Force);
  void addTorque(float torque, ForceMode2D mode = ForceMode2D::Force);  // newton metres, radians

  bool isSleeping() const;
  bool isAwake() const { return !isSleeping(); }
  void wakeUp();
  void sleep();

  std::vector<Collider2D*> attachedColliders() const;
  bool hasBody() const { return body_ != nullptr; }
  b2Body* box2dBody() const { return body_; }  // engine use only

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  friend class PhysicsSystem;
  friend class Collider2D;
  void applyMassData();
  void pullMovedTransform();
  int toB2Type() const;

  RigidbodyType2D type_ = RigidbodyType2D::Dynamic;
  float mass_ = 1;
  bool autoMass_ = false;
  float gravityScale_ = 1;
  float drag_ = 0;
  float angularDrag_ = 0.05f;
  int constraints_ = 0;
  bool simulated_ = true;
  CollisionDetectionMode2D detection_ = CollisionDetectionMode2D::Discrete;
  PhysicsMaterial2DPtr material_;
  Vec2 pendingVelocity_;      // set before the body existed
  float pendingAngular_ = 0;  // radians per second

  // Engine state.
  b2Body* body_ = nullptr;
  PhysicsWorld* world_ = nullptr;
  std::vector<Collider2D*> colliders_;  // attached, with fixtures in this body
  uint64_t stamp_ = 0;                  // transform change stamp the body last matched
  int slot_ = -1;                       // index in the system's body list
  int depth_ = 0;                       // hierarchy depth: parents are written back first
  bool bodyAncestor_ = false;           // a parent object has a body of its own
  Vec2 frozenPosition_;
  bool moving_ = false, turning_ = false;
  Vec2 moveTarget_;
  float turnTarget_ = 0;
  Vec2 velocityBeforeMove_;
  float angularBeforeMove_ = 0;
};

}  // namespace gf
