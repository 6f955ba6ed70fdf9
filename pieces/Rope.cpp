#include "pieces/Rope.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace glassfall {

namespace {

using nlohmann::json;

// The point `d` along the polyline and the direction there.
void along(const std::vector<gf::Vec2>& path, float d, gf::Vec2& at, gf::Vec2& direction) {
  for (size_t i = 0; i + 1 < path.size(); ++i) {
    gf::Vec2 a = path[i], b = path[i + 1];
    float len = gf::Vec2::distance(a, b);
    if (len <= 0) continue;
    direction = (b - a) * (1 / len);
    if (d <= len || i + 2 == path.size()) {
      at = a + direction * std::min(d, len);
      return;
    }
    d -= len;
  }
  at = path.empty() ? gf::Vec2{} : path.back();
}

gf::Rigidbody2D* bodyOf(const gf::Ref<gf::GameObject>& go) {
  return go ? go->getComponent<gf::Rigidbody2D>() : nullptr;
}

}  // namespace

int Rope::linkCount(float length) const {
  float spacing = kLinkLength * (1 - overlapFactor);
  float n = length / spacing;
  float whole = OverflowMode == Overflow::Shrink   ? std::floor(n)
                : OverflowMode == Overflow::Extend ? std::ceil(n)
                                                   : std::round(n);
  return std::clamp(int(whole), 1, kMostLinks);
}

void Rope::awake() {
  if (!laidOut_) layOut();
}

void Rope::layOut() {
  laidOut_ = true;
  if (segments.empty() || nodes.size() < 2) return;
  std::vector<gf::Vec2> path;
  for (gf::Vec2 p : nodes) path.push_back(transform()->transformPoint(p));
  float length = 0;
  for (size_t i = 0; i + 1 < path.size(); ++i) length += gf::Vec2::distance(path[i], path[i + 1]);
  const int count = linkCount(length);
  const float spacing = length / float(count);

  std::vector<gf::GameObject*> links;
  for (int k = 0; k < count; ++k) {
    size_t which = SegmentsMode == Segments::Random ? size_t(gf::Random::range(0, int(segments.size())))
                                                    : size_t(k) % segments.size();
    gf::Vec2 at, direction{1, 0};
    along(path, spacing * (float(k) + 0.5f), at, direction);
    gf::GameObject* link = gf::instantiate(segments[which], transform());
    link->transform().setPosition({at, 0});
    // A link's length runs along its local -y, from the joint it hangs by to the one it holds.
    link->transform().setRotation(std::atan2(direction.y, direction.x) * gf::kRad2Deg + 90);
    if (auto* body = link->getComponent<gf::Rigidbody2D>(); body && !EnablePhysics)
      body->setBodyType(gf::RigidbodyType2D::Kinematic);
    links.push_back(link);
  }
  auto hinge = [this](gf::HingeJoint2D* joint, gf::Rigidbody2D* to, bool bend) {
    joint->setConnectedBody(to);
    if (bend && useBendLimit) {
      joint->setUseLimits(true);
      joint->setLimits({-bendLimit, bendLimit});
    }
    if (BreakableJoints) joint->breakForce = BreakForce;
  };
  for (int k = 0; k < count; ++k) {
    auto* joint = links[size_t(k)]->getComponent<gf::HingeJoint2D>();
    if (!joint) continue;
    if (k + 1 < count)
      hinge(joint, links[size_t(k) + 1]->getComponent<gf::Rigidbody2D>(), true);
    else if (HangLastSegment)
      hinge(joint, bodyOf(LastSegmentConnectionAnchor), false);  // null: the world
    else
      joint->setEnabled(false);
  }
  if (HangFirstSegment) {
    auto* top = links.front()->addComponent<gf::HingeJoint2D>();
    top->setAnchor({0, 0.5f});  // its upper end
    hinge(top, bodyOf(FirstSegmentConnectionAnchor), false);
  }
}

gf::ComponentType Rope::fieldTable() {
  return gf::ComponentTypeBuilder<Rope>("Rope")
      .custom("SegmentsMode", gf::FieldType::String,
              [](Rope& r, const json& v, const gf::FieldContext& ctx) {
                const std::string s = v.get<std::string>();
                if (s == "RoundRobin")
                  r.SegmentsMode = Segments::RoundRobin;
                else if (s == "Random")
                  r.SegmentsMode = Segments::Random;
                else
                  ctx.fail("expected \"RoundRobin\" or \"Random\", got \"" + s + "\"");
              })
      .custom("OverflowMode", gf::FieldType::String,
              [](Rope& r, const json& v, const gf::FieldContext& ctx) {
                const std::string s = v.get<std::string>();
                if (s == "Round")
                  r.OverflowMode = Overflow::Round;
                else if (s == "Shrink")
                  r.OverflowMode = Overflow::Shrink;
                else if (s == "Extend")
                  r.OverflowMode = Overflow::Extend;
                else
                  ctx.fail("expected \"Round\", \"Shrink\" or \"Extend\", got \"" + s + "\"");
              })
      .field("useBendLimit", &Rope::useBendLimit)
      .field("bendLimit", &Rope::bendLimit)
      .field("HangFirstSegment", &Rope::HangFirstSegment)
      .field("FirstSegmentConnectionAnchor", &Rope::FirstSegmentConnectionAnchor)
      .field("LastSegmentConnectionAnchor", &Rope::LastSegmentConnectionAnchor)
      .field("HangLastSegment", &Rope::HangLastSegment)
      .field("BreakableJoints", &Rope::BreakableJoints)
      .field("BreakForce", &Rope::BreakForce)
      .custom("overlapFactor", gf::FieldType::Float,
              [](Rope& r, const json& v, const gf::FieldContext& ctx) {
                float f = v.get<float>();
                if (!(f >= 0 && f <= 0.9f)) ctx.fail("the overlap is a share of a link, 0 to 0.9");
                r.overlapFactor = f;
              })
      .custom("nodes", gf::FieldType::PointList,
              [](Rope& r, const json& v, const gf::FieldContext& ctx) {
                auto points = gf::jsonPoints(v);
                if (points.size() < 2) ctx.fail("a rope's path needs at least two points");
                r.nodes = std::move(points);
              })
      .field("EnablePhysics", &Rope::EnablePhysics)
      .build();
}

}  // namespace glassfall
