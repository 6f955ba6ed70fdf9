#pragma once
// What a collision message carries, seen from the receiving side: `collider`, `rigidbody` and
// `gameObject` are the incoming (other) party, `otherCollider` and `otherRigidbody` the
// receiver's own. Pointers are valid for the duration of the call only.
#include <array>
#include <span>

#include "engine/core/Math.h"

namespace gf {

class Collider2D;
class Rigidbody2D;
class GameObject;
class Transform;

struct ContactPoint2D {
  Vec2 point;            // world position
  Vec2 normal;           // points from the incoming collider towards the receiver
  float separation = 0;  // negative when overlapping
  float normalImpulse = 0;
  float tangentImpulse = 0;
};

struct Collision2D {
  Collider2D* collider = nullptr;
  Collider2D* otherCollider = nullptr;
  Rigidbody2D* rigidbody = nullptr;  // null when the incoming collider is static
  Rigidbody2D* otherRigidbody = nullptr;
  GameObject* gameObject = nullptr;
  Transform* transform = nullptr;
  Vec2 relativeVelocity;  // incoming body's velocity minus the receiver's
  static constexpr int kMaxPoints = 4;
  std::array<ContactPoint2D, kMaxPoints> points{};
  int pointCount = 0;

  int contactCount() const { return pointCount; }
  const ContactPoint2D& getContact(int i) const { return points[static_cast<size_t>(i)]; }
  std::span<const ContactPoint2D> contacts() const { return {points.data(), static_cast<size_t>(pointCount)}; }
};

}  // namespace gf
