#pragma once
// Turns a collider's local geometry into Box2D fixtures on the body it is attached to. The map
// from collider space to body space carries the transform's offset, rotation and scale, so
// colliders on scaled or child objects get the shape the player sees.
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Transform.h"

class b2Body;
class b2Fixture;
class b2Shape;
struct b2FixtureDef;

namespace gf {

class ShapeBuilder {
 public:
  ShapeBuilder(b2Body* body, const b2FixtureDef& def, const Affine2& toBody, std::vector<b2Fixture*>& out);

  // All coordinates are in the collider's local (unscaled) space.
  void box(Vec2 center, Vec2 size, float edgeRadius = 0);
  void circle(Vec2 center, float radius);
  void polygon(const std::vector<Vec2>& points);  // any simple polygon, either winding
  void capsule(Vec2 center, Vec2 size, bool vertical);
  void edges(const std::vector<Vec2>& points);  // open polyline, collides on both sides

  // Scale of the map along the collider's x and y axes.
  Vec2 scale() const { return scale_; }

 private:
  void convex(std::vector<Vec2> bodyPoints);  // already in body space
  void add(const b2Shape& shape);

  b2Body* body_;
  const b2FixtureDef& def_;
  Affine2 map_;
  Vec2 scale_;
  std::vector<b2Fixture*>& out_;
};

}  // namespace gf
