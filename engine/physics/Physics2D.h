#pragma once
// Game-facing physics settings and queries over the active scene's world.
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/core/Math.h"

namespace gf {

class PhysicsSystem;
class Collider2D;
class Rigidbody2D;

struct RaycastHit2D {
  Collider2D* collider = nullptr;
  Rigidbody2D* rigidbody = nullptr;
  Vec2 point, normal;
  float distance = 0;
  float fraction = 0;
  explicit operator bool() const { return collider != nullptr; }
};

class Physics2D {
 public:
  static constexpr uint32_t kAllLayers = 0xffffffffu;
  static constexpr int kIgnoreRaycastLayer = 2;
  static constexpr uint32_t kDefaultRaycastLayers = ~(1u << kIgnoreRaycastLayer);

  // The engine's physics system, added on first use.
  static PhysicsSystem& system();

  static Vec2 gravity();
  static void setGravity(Vec2 g);
  static void ignoreLayerCollision(int a, int b, bool ignore = true);
  static bool getIgnoreLayerCollision(int a, int b);
  // Whether queries report trigger colliders (they do by default).
  static bool queriesHitTriggers();
  static void setQueriesHitTriggers(bool on);

  static Collider2D* overlapPoint(Vec2 point, uint32_t layerMask = kAllLayers);
  static std::vector<Collider2D*> overlapPointAll(Vec2 point, uint32_t layerMask = kAllLayers);
  static Collider2D* overlapCircle(Vec2 center, float radius, uint32_t layerMask = kAllLayers);
  static std::vector<Collider2D*> overlapCircleAll(Vec2 center, float radius, uint32_t layerMask = kAllLayers);
  // Nearest hit along the ray; a ray that starts inside a shape does not hit that shape.
  static RaycastHit2D raycast(Vec2 origin, Vec2 direction, float distance = std::numeric_limits<float>::infinity(),
                              uint32_t layerMask = kDefaultRaycastLayers);
};

}  // namespace gf
