#pragma once
// The state behind a tween handle: timing, loops, callbacks and the target it animates.
// A node's look at any moment is a function of its elapsed time (delay included), so the system
// and sequences both drive it with goTo(t); the system only adds the frame's delta.
#include <functional>
#include <limits>
#include <string>

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"

namespace gf {

enum class LoopType { Restart, Yoyo };

class TweenNode {
 public:
  static constexpr double kEndless = std::numeric_limits<double>::infinity();
  static constexpr double kTimeEps = 1e-5;  // float frame deltas never sum exactly

  virtual ~TweenNode() = default;

  // Settings.
  float delay = 0;
  float duration = 0;
  int loops = 1;  // cycles in all; -1 endless
  LoopType loopType = LoopType::Restart;
  Ease ease = Ease::OutQuad;
  std::string id;
  bool unscaled = false;
  bool relative = false;
  Ref<Object> target;
  bool hasTarget = false;  // once set, a dead target ends the tween
  std::function<void()> onStart, onUpdate, onStepComplete, onComplete;

  // State.
  double elapsed = 0;
  bool started = false;
  bool completed = false;
  bool killed = false;
  bool paused = false;
  TweenNode* parent = nullptr;  // the sequence that owns this node, if any

  virtual bool isSequence() const { return false; }
  virtual double cycleLength() const { return duration; }
  // Delay plus every cycle; kEndless for endless loops.
  double totalLength() const;
  bool targetAlive() const { return !hasTarget || static_cast<bool>(target); }
  // Does this node (or, for a sequence, a node inside it) animate `object` or a component of it?
  virtual bool animates(const Object* object) const;

  // Top level: add a frame's delta. Nested: the owning sequence calls goTo directly.
  void advance(double dt);
  // Shows the node at elapsed time t, firing the callbacks that passing t implies.
  void goTo(double t);
  // Jumps to the end (firing what the jump passes) and ends the node. Endless nodes just end.
  void complete();
  // Swaps the ends: runs from the given value to where the target stands now (value tweens only).
  virtual void makeFrom() {}
  // Back to the look of time 0 without callbacks; start values already captured are kept.
  virtual void rewind();

 protected:
  // Hooks for the concrete tweens.
  virtual void capture() {}               // read start values, at start (after the delay)
  virtual void apply(float /*eased*/) {}  // show the eased progress
  // Sequences replace the cycle rendering.
  virtual void renderCycle(int cycle, double local, bool finished);

  static void fire(std::function<void()>& slot);
  bool stopped() const { return killed || completeRequested_; }

  int loopsDone_ = 0;

 private:
  void runGoTo(double t);
  void finish();
  int depth_ = 0;  // re-entry guard: complete() asked for from inside this node's own callbacks
  bool completeRequested_ = false;
  bool completing_ = false;  // the jump to the end is under way: further requests are moot
};

}  // namespace gf
