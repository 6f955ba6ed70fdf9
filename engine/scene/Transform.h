#pragma once
// Position, z rotation (degrees) and scale of an object, relative to its parent.
// World values are computed from the chain of parents on demand, so they are never stale.
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace gf {

// 2D affine map: world = m * local + t.
struct Affine2 {
  float a = 1, b = 0, c = 0, d = 1;  // [a c; b d]
  float tx = 0, ty = 0;
  Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  Vec2 applyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
  Affine2 operator*(const Affine2& o) const;
  Affine2 inverse() const;
  static Affine2 trs(Vec2 t, float degrees, Vec2 s);
};

class Transform : public Component {
 public:
  Transform() = default;

  // Local values.
  Vec3 localPosition() const { return localPosition_; }
  void setLocalPosition(Vec3 p);
  float localRotation() const { return localRotation_; }  // z, degrees
  void setLocalRotation(float degrees);
  Vec3 localScale() const { return localScale_; }
  void setLocalScale(Vec3 s);

  // World values.
  Vec3 position() const;
  void setPosition(Vec3 p);
  float rotation() const;  // z, degrees
  void setRotation(float degrees);
  Vec3 lossyScale() const;
  Affine2 localToWorld() const;
  Affine2 worldToLocal() const { return localToWorld().inverse(); }
  Vec2 transformPoint(Vec2 local) const { return localToWorld().apply(local); }
  Vec2 inverseTransformPoint(Vec2 world) const { return worldToLocal().apply(world); }
  Vec2 up() const { return Vec2::rotate({0, 1}, rotation()); }
  Vec2 right() const { return Vec2::rotate({1, 0}, rotation()); }
  void translate(Vec3 delta) { setPosition(position() + delta); }
  void rotate(float degrees) { setLocalRotation(localRotation_ + degrees); }

  // Hierarchy.
  Transform* parent() const { return parent_; }
  // Keeps the world position when `keepWorld` is set, as a phone engine's SetParent does.
  void setParent(Transform* parent, bool keepWorld = true);
  const std::vector<Transform*>& children() const { return children_; }
  size_t childCount() const { return children_.size(); }
  Transform* child(size_t i) const { return i < children_.size() ? children_[i] : nullptr; }
  Transform* find(const std::string& childName) const;  // direct children only, "a/b" paths allowed
  size_t siblingIndex() const;
  void setSiblingIndex(size_t index);
  void setAsLastSibling();
  void setAsFirstSibling() { setSiblingIndex(0); }
  Transform* root();
  bool isChildOf(const Transform* other) const;
  // Sibling indices from the root down. Of two objects the one with the larger path comes later
  // in hierarchy order, so a canvas draws it on top.
  std::vector<size_t> siblingPath() const;

  // Bumped whenever game code moves this transform or an ancestor; physics uses it to know
  // when a body must follow its transform.
  uint64_t changeStamp() const { return changeStamp_; }
  // For the physics step: sets the world pose without marking the change as game-made.
  void setWorldPoseFromPhysics(Vec2 position, float degrees);

 protected:
  virtual void onTransformChanged() {}

 private:
  friend class GameObject;
  friend class Engine;
  void touch();
  void detachFromParent();

  Vec3 localPosition_{};
  float localRotation_ = 0;
  Vec3 localScale_{1, 1, 1};
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  uint64_t changeStamp_ = 0;
};

}  // namespace gf
