#pragma once
// Base of the 2D joints. A joint sits on an object with a Rigidbody2D and ties it to
// `connectedBody`, or to a fixed point in the world when no body is given. Box2D joints are built
// before the next step, once both bodies exist; a connected body that was destroyed leaves the
// joint slack instead of pinning it to the world.
#include <limits>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

class b2Joint;
class b2Body;
class b2World;

namespace gf {

class Rigidbody2D;
class PhysicsSystem;
class PhysicsWorld;

class Joint2D : public Behaviour {
 public:
  ~Joint2D() override;

  Rigidbody2D* connectedBody() const;
  void setConnectedBody(Rigidbody2D* body);
  bool enableCollision() const { return collide_; }
  void setEnableCollision(bool on);
  // Reaction beyond these breaks the joint and destroys this component.
  float breakForce = std::numeric_limits<float>::infinity();
  float breakTorque = std::numeric_limits<float>::infinity();

  Rigidbody2D* attachedRigidbody() const;
  bool isConnected() const { return joint_ != nullptr; }
  bool isBroken() const { return broken_; }
  Vec2 reactionForce() const;  // newtons, over the last step
  float reactionTorque() const;
  b2Joint* box2dJoint() const { return joint_; }  // engine use only

 protected:
  // Builds the Box2D joint between `own` (this object's body) and `other` (the connected body
  // or the world's ground body).
  virtual b2Joint* create(b2World& world, b2Body* own, b2Body* other) = 0;
  // Subclasses call this when a setting needs the joint rebuilt.
  void rebuild();

  void onEnable() override;
  void onDisable() override;

 private:
  friend class PhysicsSystem;
  friend class PhysicsWorld;
  Ref<Rigidbody2D> connected_;
  bool collide_ = false;
  bool broken_ = false;
  b2Joint* joint_ = nullptr;
  PhysicsWorld* world_ = nullptr;
  int slot_ = -1;
};

// A joint with an anchor on each side, in each object's local space (scale applies).
class AnchoredJoint2D : public Joint2D {
 public:
  Vec2 anchor() const { return anchor_; }
  void setAnchor(Vec2 a);
  // When auto-configured, the connected anchor is placed under the own anchor as the joint is built.
  Vec2 connectedAnchor() const { return connectedAnchor_; }
  void setConnectedAnchor(Vec2 a);
  bool autoConfigureConnectedAnchor() const { return autoConnected_; }
  void setAutoConfigureConnectedAnchor(bool on);

  Vec2 worldAnchor() const;
  Vec2 worldConnectedAnchor() const;

 protected:
  // Resolves both anchors to Box2D local points, configuring the connected one if asked.
  void anchors(b2Body* own, b2Body* other, Vec2& localOwn, Vec2& localOther);

 private:
  Vec2 anchor_;
  Vec2 connectedAnchor_;
  bool autoConnected_ = true;
};

}  // namespace gf
