#pragma once
// A tween of one value read and written through a getter and a setter. Works for any type with
// +, - and lerp (float, Vec2, Vec3, Color).
#include <functional>
#include <utility>

#include "engine/core/Math.h"
#include "engine/tween/TweenNode.h"

namespace gf {

// Relative tweens add their change to the start value; colours add channel by channel.
template <class T>
T addValue(T a, T b) {
  return a + b;
}
inline Color addValue(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }

template <class T>
class ValueTween : public TweenNode {
 public:
  ValueTween(std::function<T()> getter, std::function<void(T)> setter, T to)
      : get_(std::move(getter)), set_(std::move(setter)), to_(to) {}

  // Start at the given value and end where the target stands now; applied at once so nothing
  // pops during a delay.
  void makeFrom() override {
    if (!targetAlive() || started) return;
    end_ = get_();
    start_ = relative ? addValue(end_, to_) : to_;
    fromSet_ = true;
    set_(start_);
  }
  T to() const { return to_; }

 protected:
  void capture() override {
    if (fromSet_) return;
    start_ = get_();
    end_ = relative ? addValue(start_, to_) : to_;
    resolve(start_, end_);
  }
  void apply(float eased) override { set_(lerp(start_, end_, eased)); }
  // Lets a subclass adjust the path once both ends are known (rotation modes).
  virtual void resolve(T& /*start*/, T& /*end*/) {}

 private:
  std::function<T()> get_;
  std::function<void(T)> set_;
  T to_;
  T start_{};
  T end_{};
  bool fromSet_ = false;
};

}  // namespace gf
