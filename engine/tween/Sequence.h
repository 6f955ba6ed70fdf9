#pragma once
// Handle to a timeline of tweens and callbacks:
//   Sequence s = sequence();
//   s.append(doScale(t, 1.1f, 0.2f)).append(doScale(t, 1.0f, 0.2f)).setLoops(-1).setId("Pulse");
// Tweens added here leave the top-level list and run on the sequence's clock. join places a tween
// at the start of the one added last; insert places it at an absolute time.
#include "engine/tween/Tween.h"

namespace gf {

class SequenceNode;

class Sequence : public TweenOps<Sequence> {
 public:
  Sequence() = default;
  explicit Sequence(std::shared_ptr<SequenceNode> node);

  Sequence& append(const Tween& tween);
  Sequence& join(const Tween& tween);
  Sequence& insert(float at, const Tween& tween);
  Sequence& appendInterval(float seconds);
  Sequence& prependInterval(float seconds);
  Sequence& appendCallback(std::function<void()> fn);
  Sequence& insertCallback(float at, std::function<void()> fn);
  // Length of one cycle of the timeline so far.
  double length() const;

  // A sequence nests inside another sequence like any tween.
  operator Tween() const { return Tween(node_); }

 private:
  SequenceNode* seq() const;
};

}  // namespace gf
