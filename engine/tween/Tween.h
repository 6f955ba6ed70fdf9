#pragma once
// Handle to one running tween (or to a sequence, when a sequence is passed where a tween is
// expected). Created by the functions of Tweens.h and TransformTweens.h, which start it at once.
#include "engine/tween/TweenOps.h"

namespace gf {

class Tween : public TweenOps<Tween> {
 public:
  Tween() = default;
  explicit Tween(std::shared_ptr<TweenNode> node) : TweenOps<Tween>(std::move(node)) {}
  // Runs from the given value to where the target stands now; the target jumps to the given
  // value at once. Call after setRelative when both are wanted.
  Tween& from() {
    return set([](TweenNode& n) { n.makeFrom(); });
  }
};

}  // namespace gf
