#pragma once
// A rope authored as a path: when the level is built, links cloned from `segments` are laid
// along `nodes` (points local to this object), evenly spread, each hinged to the next, bending at
// most `bendLimit` at each joint when `useBendLimit`. The first link hangs from
// FirstSegmentConnectionAnchor's body (or from the world) when HangFirstSegment, the last from
// LastSegmentConnectionAnchor's (or the world) when HangLastSegment. The links become this
// object's children, so a knife cuts the rope as it cuts any other.
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"
#include "engine/serial/ComponentTypes.h"

namespace glassfall {

class Rope : public gf::Behaviour {
 public:
  enum class Segments { RoundRobin, Random };
  enum class Overflow { Round, Shrink, Extend };  // a length that is not a whole number of links

  std::vector<gf::Prefab> segments;  // the link templates
  Segments SegmentsMode = Segments::RoundRobin;
  Overflow OverflowMode = Overflow::Round;
  bool useBendLimit = true;
  float bendLimit = 45;  // degrees
  bool HangFirstSegment = true;
  gf::Ref<gf::GameObject> FirstSegmentConnectionAnchor, LastSegmentConnectionAnchor;
  bool HangLastSegment = false;
  bool BreakableJoints = false;
  float BreakForce = 100;
  float overlapFactor = 0;  // share of a link's length that overlaps the next
  std::vector<gf::Vec2> nodes{{-3, 0}, {3, 0}};
  bool EnablePhysics = true;

  static constexpr float kLinkLength = 0.25f;
  static constexpr int kMostLinks = 200;

  void awake() override;
  // How many links a path `length` long takes.
  int linkCount(float length) const;

  static gf::ComponentType fieldTable();

 private:
  void layOut();
  bool laidOut_ = false;
};

}  // namespace glassfall
