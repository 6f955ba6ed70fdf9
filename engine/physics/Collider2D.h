#pragma once
// Base of the 2D colliders. A collider joins the nearest Rigidbody2D on its object or a parent;
// without one it becomes a static body of its own. Contact messages go to the collider's object
// and, when different, to its body's object.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/scene/Component.h"

class b2Body;
class b2Fixture;

namespace gf {

class Rigidbody2D;
class ShapeBuilder;
class PhysicsSystem;
class PhysicsWorld;

class Collider2D : public Behaviour {
 public:
  ~Collider2D() override;

  Vec2 offset() const { return offset_; }
  void setOffset(Vec2 o);
  bool isTrigger() const { return trigger_; }
  void setIsTrigger(bool on);
  // Null: the attached body's material, else the default (friction 0.4, no bounce).
  const PhysicsMaterial2DPtr& sharedMaterial() const { return material_; }
  void setSharedMaterial(PhysicsMaterial2DPtr m);
  // The material in effect: its own, else its body's, else the default.
  const PhysicsMaterial2D& material() const;
  float friction() const { return material().friction; }
  float bounciness() const { return material().bounciness; }
  // Only counts when the body uses automatic mass.
  float density() const { return density_; }
  void setDensity(float d);

  Rigidbody2D* attachedRigidbody() const;
  // World-space box around the shapes; empty at the transform when there are none.
  Rect bounds() const;
  bool overlapPoint(Vec2 worldPoint) const;
  bool isTouching(const Collider2D& other) const;
  bool isTouchingLayers(uint32_t layerMask = 0xffffffffu) const;
  bool hasShapes() const { return !fixtures_.empty(); }

 protected:
  virtual void addShapes(ShapeBuilder& builder) const = 0;
  // Subclasses call this when their geometry changes.
  void shapeChanged();

  void onEnable() override;
  void onDisable() override;

 private:
  friend class PhysicsSystem;
  friend class PhysicsWorld;
  friend class Rigidbody2D;

  Vec2 offset_;
  bool trigger_ = false;
  PhysicsMaterial2DPtr material_;
  float density_ = 1;

  // Engine state.
  PhysicsWorld* world_ = nullptr;
  Rigidbody2D* rigidbody_ = nullptr;  // attached body, or null for an own static body
  b2Body* ownBody_ = nullptr;         // the static body of a collider without a rigidbody
  std::vector<b2Fixture*> fixtures_;
  int slot_ = -1;
  bool registered_ = false;
  uint64_t stamp_ = 0;  // transform change stamp the shapes were built for
  Affine2 builtMap_;    // collider space to body space at the last build
  int layer_ = 0;
  float builtFriction_ = -1, builtBounciness_ = -1;
};

}  // namespace gf
