#pragma once
// A timeline of nested tweens and callbacks. Nested tweens start (and capture their start values)
// when the timeline reaches them; a restart loop rewinds them, latest first, to their start look.
#include <memory>
#include <vector>

#include "engine/tween/TweenNode.h"

namespace gf {

class SequenceNode : public TweenNode {
 public:
  SequenceNode() { ease = Ease::Linear; }

  bool isSequence() const override { return true; }
  double cycleLength() const override { return length_; }
  bool animates(const Object* object) const override;
  void rewind() override;

  // Places a node (whose own delay and loops count towards its length) at `at` seconds.
  void insert(double at, std::shared_ptr<TweenNode> node);
  void insertCallback(double at, std::function<void()> fn);
  // Makes the timeline at least `length` long (an interval at the end).
  void extendTo(double length);
  // Shifts everything later by `seconds` (an interval at the start).
  void prepend(double seconds);
  double length() const { return length_; }
  double lastAt = 0;  // where the last tween went in: the position a join uses

 protected:
  void renderCycle(int cycle, double local, bool finished) override;

 private:
  struct Item {
    double at = 0;
    std::shared_ptr<TweenNode> node;  // null for a callback
    std::function<void()> callback;
    bool fired = false;
  };
  static double span(const TweenNode& n);  // a nested node's length on the timeline
  void renderRange(double from, double to);
  void resetItems();

  std::vector<Item> items_;  // sorted by `at`, insertion order among equals
  double length_ = 0;
  int cycle_ = 0;     // the cycle shown last
  double local_ = 0;  // its position within the cycle shown last (on the timeline)
};

}  // namespace gf
