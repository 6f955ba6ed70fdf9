#pragma once
// A z rotation tween. Shortest turns the short way round to the target angle; FastBeyond360 runs
// from the current angle (read within 0..360) straight to the target value, so a target of 720
// from 0 makes two full turns.
#include "engine/tween/ValueTween.h"

namespace gf {

enum class RotateMode { Shortest, FastBeyond360 };

class RotationTween : public ValueTween<float> {
 public:
  RotationTween(std::function<float()> getter, std::function<void(float)> setter, float to, RotateMode mode)
      : ValueTween<float>(std::move(getter), std::move(setter), to), mode_(mode) {}

 protected:
  void resolve(float& start, float& end) override {
    if (relative) return;  // a relative turn is exactly the change asked for
    if (mode_ == RotateMode::Shortest) {
      end = start + deltaAngle(start, end);
    } else {
      start = std::fmod(start, 360.0f);
      if (start < 0) start += 360.0f;
    }
  }

 private:
  RotateMode mode_;
};

}  // namespace gf
