#pragma once
// Runs every top-level tween once a frame, after routines: scaled ones on the frame's game delta
// (frozen while the time scale is 0), unscaled ones on the real delta. Tweens are created through
// the free functions of Tweens.h; this class only keeps and drives them.
// A tween made before this frame's pass (between frames, or in update) gets this frame's delta;
// one made by a tween callback during the pass starts counting on the next frame.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/tween/TweenNode.h"

namespace gf {

class TweenSystem : public EngineSystem {
 public:
  ~TweenSystem() override;
  void onAnimate() override;
  int order() const override { return 0; }

  void add(std::shared_ptr<TweenNode> node);
  // Each returns how many top-level tweens it touched.
  int kill(std::string_view id, bool complete = false);
  int killTarget(const Object* target, bool complete = false);
  int killAll(bool complete = false);
  int pause(std::string_view id);
  int play(std::string_view id);
  int pauseTarget(const Object* target);
  int playTarget(const Object* target);
  // A tween (or a sequence holding one) animates the object or one of its components.
  bool isTweening(const Object* target, bool onlyPlaying = false) const;
  bool isTweening(std::string_view id, bool onlyPlaying = false) const;
  // Live top-level tweens and sequences, not counting nested ones.
  size_t activeCount() const;

 private:
  bool live(const TweenNode& n) const { return !n.killed && !n.completed && !n.parent; }
  template <class Pred, class Fn>
  int forEachMatch(Pred pred, Fn fn);
  void compact();

  std::vector<std::shared_ptr<TweenNode>> active_;
  int updating_ = 0;
};

}  // namespace gf
